/*
 * Carries out requests for landscape or portrait as one rotation at a time. A request sets the
 * autorotation switches and then turns the screen, either directly or through the framework
 * controller, whose two events report the turn back here. Both ways meet in a routine that waits
 * for the screen width to differ from the width noted before the turn. The result is then compared
 * with the target: a mismatch starts another turn, a match releases the waiting callers. Rotations
 * that the framework starts by itself pass through the same handlers and also count as running.
 */
#include "app/shell/QLOrientationController.h"

#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "TBFramework/common/Orientation/TBOrientationHelper.h"
#include "app/shell/GameManager.h"
#include "app/shell/QLPlatformHelper.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"

namespace TB::QL {

using engine::Screen;
using engine::ScreenOrientation;

const char* ToString(OrientationDirection direction) {
    return direction == OrientationDirection::Portrait ? "Portrait" : "Landscape";
}

engine::Ref<QLOrientationController> QLOrientationController::_instance;

// The reset drops the reference, so the next call builds a new object. Initialize() runs right
// after the component is added, before a caller gets hold of it.
QLOrientationController* QLOrientationController::Instance() {
    static const engine::StaticStateReset reset("TB::QL::QLOrientationController", [] { _instance.reset(); });
    if (!_instance) {
        auto* object = engine::GameObject::Create(ClassName);
        engine::DontDestroyOnLoad(object);
        _instance = object->AddComponent<QLOrientationController>();
        _instance->Initialize();
    }
    return _instance.get();
}

void QLOrientationController::Initialize() {
    // Read once: the platform's rotation type decides for the life of this object whether portrait
    // is possible and which landscape sides are open.
    _platformType = GameManager::Platform().GetRotationType();
    _callbackList.clear();
    auto& framework = Base::TBBaseOrientationController::Instance();
    framework.OnScreenOrientationWillChange.Add(engine::Bind(this, &QLOrientationController::HandleOnScreenOrientationWillChange));
    framework.OnScreenOrientationChanged.Add(engine::Bind(this, &QLOrientationController::HandleOnScreenOrientationChanged));
}

void QLOrientationController::OnDestroy() {
    // Current() may be null, and then there is nothing to unregister from. Otherwise both handlers
    // must go, as they are bound to this object.
    if (auto* framework = Base::TBBaseOrientationController::Current()) {
        framework->OnScreenOrientationWillChange.Remove(
            engine::Bind(this, &QLOrientationController::HandleOnScreenOrientationWillChange));
        framework->OnScreenOrientationChanged.Remove(
            engine::Bind(this, &QLOrientationController::HandleOnScreenOrientationChanged));
    }
}

bool QLOrientationController::IsSameOrientation(OrientationDirection direction) {
    if (direction == OrientationDirection::Portrait) return Screen::width() < Screen::height();
    return Screen::width() > Screen::height();
}

void QLOrientationController::ChangeOrientation(OrientationDirection direction, std::function<void(bool)> callback,
                                                bool force) {
    // The check for a screen already in place applies only when idle. During a turn to portrait
    // the screen may still measure 1920 by 1080, and a request for landscape must then be queued,
    // not answered by a size that is about to change.
    if (engine::Application::isEditor() || (!_inRotating && IsSameOrientation(direction)) ||
        (direction == OrientationDirection::Portrait && _platformType != PlatformRotationType::Normal)) {
        if (callback) callback(false);
        return;
    }
    _targetOrientation = direction;
    // The latest request also decides how the next turn is made, since RotateToTarget() reads this
    // flag each time it runs.
    _forceRotate = force;
    if (_inRotating) {
        // The running rotation now aims at this direction.
        _callbackList.push_back(std::move(callback));
        return;
    }
    // Set before the turn starts, so that a request arriving from then on joins the list instead
    // of starting a second rotation. An empty callback is stored too and skipped when the answers
    // go out.
    _inRotating = true;
    _callbackList.clear();
    _callbackList.push_back(std::move(callback));
    RotateToTarget();
}

// Portrait opens just the upright side. Landscape opens both sides, or only the left one on a
// platform locked to it.
ScreenOrientation QLOrientationController::SetSwitchesFor(OrientationDirection direction) const {
    if (direction == OrientationDirection::Portrait) {
        Screen::SetAutorotateToPortrait(true);
        Screen::SetAutorotateToPortraitUpsideDown(false);
        Screen::SetAutorotateToLandscapeLeft(false);
        Screen::SetAutorotateToLandscapeRight(false);
        return ScreenOrientation::Portrait;
    }
    Screen::SetAutorotateToPortrait(false);
    Screen::SetAutorotateToPortraitUpsideDown(false);
    Screen::SetAutorotateToLandscapeLeft(true);
    if (_platformType == PlatformRotationType::LockToLandscapeLeft) {
        Screen::SetAutorotateToLandscapeRight(false);
        return ScreenOrientation::LandscapeLeft;
    }
    Screen::SetAutorotateToLandscapeRight(true);
    // Picks the landscape side from the way the device is tilted: an x of 0.3 gives
    // LandscapeRight, while 0 or -0.3 gives LandscapeLeft.
    return engine::Input::acceleration().x > 0.0f ? ScreenOrientation::LandscapeRight : ScreenOrientation::LandscapeLeft;
}

void QLOrientationController::RotateToTarget() {
    engine::Debug::Log(engine::Format("<debug> RotateToTarget, _orientationTarget is {0}.", ToString(_targetOrientation)));
    const ScreenOrientation picked = SetSwitchesFor(_targetOrientation);
    // Noted before the screen is turned, because WaitForRotate() recognises the turn by a width
    // that differs from this one.
    _originScreenWidth = Screen::width();
    if (_forceRotate) {
        Base::TBOrientationHelper::ChangeOrientation(picked);
        // A direct turn starts its own wait. On the framework path below,
        // HandleOnScreenOrientationChanged() starts it.
        WaitForWidthChange();
        return;
    }
    auto& framework = Base::TBBaseOrientationController::Instance();
    framework.SetOrientationScheme(std::make_shared<Base::TBBaseOrientationSchemeBase>());
    framework.ChangeOrientation(picked);
}

// Also hears rotations that ChangeOrientation() did not ask for. Marking them as running makes
// requests queue until OnRotationFinished() has settled the screen.
void QLOrientationController::HandleOnScreenOrientationWillChange(ScreenOrientation orientation) {
    _originScreenWidth = Screen::width();
    _inRotating = true;
    if (orientation == ScreenOrientation::Portrait) StartCoroutine(TryToSolveOrientationIssue());
}

// For one second of engine time, checks each frame whether the screen has ended up upside down and
// sets it back to upright portrait.
engine::Routine QLOrientationController::TryToSolveOrientationIssue() {
    engine::Debug::Log("<debug> TryToSolveOrientationIssue.");
    const float until = engine::Time::time() + 1.0f;
    while (engine::Time::time() < until) {
        co_await engine::NextFrame();
        if (Screen::orientation() == ScreenOrientation::PortraitUpsideDown) {
            engine::Debug::Log("<debug> set orientation to portrait.");
            Screen::SetOrientation(ScreenOrientation::Portrait);
        }
    }
}

// The orientation reported by the framework becomes the target, in place of the one stored so far.
// Both portrait forms count as Portrait, everything else as Landscape.
void QLOrientationController::HandleOnScreenOrientationChanged(ScreenOrientation orientation) {
    _targetOrientation = orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown
                             ? OrientationDirection::Portrait
                             : OrientationDirection::Landscape;
    WaitForWidthChange();
}

void QLOrientationController::WaitForWidthChange() {
    // One wait at a time: a newer one takes over from the last (unless the last is finishing,
    // and ends by itself right after).
    if (!_finishing) StopCoroutine(_waitForRotate);
    _waitForRotate = StartCoroutine(WaitForRotate());
}

engine::Routine QLOrientationController::WaitForRotate() {
    engine::Debug::Log(engine::Format("<debug> WaitForRotate, original width is {0}, current width is {1}.",
                                      _originScreenWidth, Screen::width()));
    // Ends at once if the width has already changed by the time the routine runs, for example from
    // 1920 to 1080.
    while (Screen::width() == _originScreenWidth) {
        engine::Debug::Log("<debug> waiting screen rotation finish");
        co_await engine::NextFrame();
    }
    // OnRotationFinished() may turn the screen again and so reach WaitForWidthChange() from inside
    // this routine. The flag keeps that call from stopping the coroutine it is running in.
    _finishing = true;
    OnRotationFinished();
    _finishing = false;
}

void QLOrientationController::OnRotationFinished() {
    const bool same = IsSameOrientation(_targetOrientation);
    engine::Debug::Log(engine::Format("<debug> OnRotationFinished, isSameOrientation is {0}.", same));
    // The callers stay in the list and _inRotating stays true, so they get their answer after a
    // later turn.
    if (!same) {
        RotateToTarget();
        return;
    }
    // Sets the switches for the direction reached, which also covers a rotation that did not pass
    // through RotateToTarget().
    SetSwitchesFor(_targetOrientation);
    // A turn to landscape asks for one fixed side. Going back to AutoRotation lets the screen
    // follow the device between the two open landscape sides; a platform locked to the left side
    // is left as it is.
    if (_targetOrientation == OrientationDirection::Landscape && _platformType != PlatformRotationType::LockToLandscapeLeft &&
        Screen::requestedOrientation() != ScreenOrientation::AutoRotation) {
        Screen::SetOrientation(ScreenOrientation::AutoRotation);
    }
    _inRotating = false;
    // The list is taken out and the rotation marked as over before any callback runs. A callback
    // may therefore call ChangeOrientation() again, which clears and refills _callbackList without
    // disturbing this loop.
    auto callbacks = std::move(_callbackList);
    _callbackList.clear();
    for (const auto& callback : callbacks)
        if (callback) callback(true);
}

}  // namespace TB::QL
