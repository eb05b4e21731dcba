#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "tween/TweenHandle.h"

namespace TB::QL::Lesson {

// The skip button: an icon that scales in and out, and a notice that slides out on the first tap
// and back on the second (which confirms) or by itself after 3 s. It only shows, hides and
// reports taps; the skip controller decides. Main thread only.
class SkipButtonBase : public engine::Behaviour {
public:
    static constexpr float ButtonToggleTime = 0.4f;
    static constexpr float PopupToggleTime = 0.2f;
    static constexpr float ResetWaitTime = 3.0f;

    engine::Ref<engine::Transform> ButtonIcon;
    // Taps are on while it is active.
    engine::Ref<engine::GameObject> TapObject;
    engine::Ref<engine::Transform> PopupObject;
    engine::Ref<engine::Transform> PopupStartPosition;
    engine::Ref<engine::Transform> PopupEndPosition;

    virtual void Init();
    virtual void SetupText(const std::string& noticeText) = 0;
    // Called with false for a first tap, true for the confirming one.
    void SetupOnTap(std::function<void(bool)> callback) { _skipCallback = std::move(callback); }
    void ToggleVisual(bool show);

    bool IsIconShown() const;
    bool IsNoticeHidden() const;
    bool IsTweening() const;
    // A tap as the child makes it, when taps are on (the console and content tests); false when off.
    bool Tap();

protected:
    virtual void InitializeTrigger() = 0;
    virtual void HandleTapLogic();
    // Runs before a notice slides out.
    virtual void BeforeShowNotice() {}
    void OnDestroy() override;

private:
    void ShowNotice(std::function<void()> callback);
    void HideNotice(std::function<void()> callback);
    void SetTapActive(bool active);
    void StopResetRoutine();
    engine::Routine ResetRoutine();

    std::function<void(bool)> _skipCallback;
    tween::TweenHandle _buttonTween;
    tween::TweenHandle _noticeSequence;
    engine::Coroutine _resetRoutine;
    bool _initialized = false;

    ENGINE_FIELDS(ButtonIcon, TapObject, PopupObject, PopupStartPosition, PopupEndPosition)
};

}  // namespace TB::QL::Lesson
