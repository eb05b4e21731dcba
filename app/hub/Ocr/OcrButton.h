#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "app/activities/TapChecker.h"
#include "engine/core/Transform.h"


namespace TB::QL::MainHub::Ocr {

// A button of the photo recognition screen: a tap raises PreOnTapEvent at once and OnTapEvent
// when its press punch ends. While idle it may breathe and bounce to draw the eye; that hint runs
// on the shared delayed-call host, so it is stopped explicitly (tap, ToggleEnable, destruction).
// Main thread only.
class OcrButton : public engine::Behaviour {
public:
    engine::Event<> PreOnTapEvent;
    engine::Event<> OnTapEvent;

    bool AllowHint = false;
    engine::Ref<Core::TapChecker> _tapChecker;
    engine::Ref<engine::Transform> _visual;
    float _originalScale = 1.0f;
    float _breathScale = 1.2f;
    engine::Vector3 _bounceScale{0.2f, 0.2f, 0.0f};
    float _breathDuration = 1.0f;
    float _tapScale = 0.2f;
    int _bounceVibrato = 10;
    float _bounceElasticity = 1.0f;

    // Stops the hint and switches taps on or off.
    void ToggleEnable(bool enable);
    void StartHint();
    bool IsHinting() const { return _hinting; }
    // The tap handling, as the tap checker runs it.
    void HandleTap();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void StopHint();
    void KillTweens();
    void ResetScale();
    void Breathe();
    void Bounce();
    engine::Routine HintRoutine();
    void OnTapChecker(const Core::TapInfo& info);

    engine::Coroutine _hint;
    bool _hinting = false;

    ENGINE_FIELDS(AllowHint, _tapChecker, _visual, _originalScale, _breathScale, _bounceScale, _breathDuration, _tapScale,
                  _bounceVibrato, _bounceElasticity)
};

}  // namespace TB::QL::MainHub::Ocr
