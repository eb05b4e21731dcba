#pragma once

#include "app/activities/TapChecker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace TB::QL::Utils {

// Tap feedback on a vector object: a tap on the object's TapChecker bounces its scale or shakes
// it, then raises `eventTrigger`. A new tap first puts the scale back where it was recorded.
// Main thread only.
class SvgButton : public engine::Behaviour {
public:
    enum class eTapTween { Scale = 0, Shake = 1, None = 2 };

    eTapTween tapTween = eTapTween::Scale;
    engine::Event<> eventTrigger;

    // Records the scale a tap bounces from and returns to.
    void UpdateOrgScale();
    void OnTapped();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTap(const Core::TapInfo&) { OnTapped(); }
    void StopTween();

    engine::Ref<Core::TapChecker> _tapChecker;
    tween::Tween _tween;
    engine::Vector3 _orgScale{1.0f, 1.0f, 1.0f};
    ENGINE_FIELDS(tapTween)
};

ENGINE_ENUM_NAMES(SvgButton::eTapTween, Scale, Shake, None)

}  // namespace TB::QL::Utils
