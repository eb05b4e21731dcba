/*
 * Carries out screen turns in two stages. ChangeOrientation decides at once whether a turn is
 * allowed and needed, and if so starts ChangeRoutine as a task that spans frames. The stored task
 * marks a turn in progress: a new request stops it, and the routine clears it before announcing
 * the end. The current scheme sets which automatic rotations are allowed after a turn.
 */
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"

#include <utility>

#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"
#include "TBFramework/TBBase/Tasks/TBBaseTask.h"
#include "TBFramework/common/Orientation/TBOrientationHelper.h"
#include "engine/core/Application.h"
#include "TBFramework/TBBase/Utilities/TBBaseSingleton.h"

namespace TB::Base {

using engine::Screen;
using engine::ScreenOrientation;

TBBaseOrientationController& TBBaseOrientationController::Instance() {
    return TBBaseSingleton<TBBaseOrientationController>::Instance();
}

TBBaseOrientationController* TBBaseOrientationController::Current() {
    return TBBaseSingleton<TBBaseOrientationController>::Current();
}

// The current scheme starts as the default one, so the default must stay declared before it in the
// class. Platform support is determined once, here, and not asked again.
TBBaseOrientationController::TBBaseOrientationController()
    : _previousScreenOrientation(Screen::orientation()),
      _defaultOrientationScheme(std::make_shared<TBBaseOrientationSchemeBase>()),
      _currentOrientationScheme(_defaultOrientationScheme),
      _runtimeOrientationChangeSupported(IsRuntimeOrientationChangeSupported()) {}

TBBaseOrientationController::~TBBaseOrientationController() {
    // The routine uses this object's members, so it must not resume after the object is gone.
    if (_orientationChangeTask) _orientationChangeTask->Stop();
}

bool TBBaseOrientationController::IsLandscape() const {
    if (engine::Application::isEditor()) return Screen::width() > Screen::height();
    const auto orientation = Screen::orientation();
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

bool TBBaseOrientationController::IsRuntimeOrientationChangeSupported() {
    if (engine::Application::isEditor()) return false;
    // Every iOS device this build supports draws with Metal.
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) return true;
    const std::string platform = TBBaseRuntimePlatformHelper::GetTargetPlatformString();
    return platform != "BuBuGao" && platform != "Hachi";
}

void TBBaseOrientationController::SetOrientationScheme(std::shared_ptr<TBBaseOrientationSchemeBase> scheme) {
    // Ignoring null keeps the current scheme non-null, which ChangeRoutine relies on when it calls
    // it unchecked.
    if (scheme) _currentOrientationScheme = std::move(scheme);
}

void TBBaseOrientationController::RevertOrientationScheme() { _currentOrientationScheme = _defaultOrientationScheme; }

bool TBBaseOrientationController::CanKeepRotation(ScreenOrientation target, bool tryKeep) const {
    const auto current = Screen::orientation();
    switch (target) {
        case ScreenOrientation::Portrait:
            // With tryKeep, the opposite direction of the same family also counts: a portrait
            // target is met by an upside-down portrait screen, but never by a landscape one.
            return current == ScreenOrientation::Portrait || (tryKeep && current == ScreenOrientation::PortraitUpsideDown);
        case ScreenOrientation::PortraitUpsideDown:
            return current == ScreenOrientation::PortraitUpsideDown || (tryKeep && current == ScreenOrientation::Portrait);
        case ScreenOrientation::LandscapeLeft:
            return current == ScreenOrientation::LandscapeLeft || (tryKeep && current == ScreenOrientation::LandscapeRight);
        case ScreenOrientation::LandscapeRight:
            return current == ScreenOrientation::LandscapeRight || (tryKeep && current == ScreenOrientation::LandscapeLeft);
        // Names no fixed direction, so there is nothing to keep.
        case ScreenOrientation::AutoRotation: break;
    }
    return false;
}

void TBBaseOrientationController::ChangeOrientation(ScreenOrientation target, std::function<void()> completion,
                                                    const RotationChangeExtraConfig* config) {
    // IgnoreRotationRestrictions lifts the platform's limit but not the editor's, where a turn
    // never starts.
    const bool mayProceed = _runtimeOrientationChangeSupported ||
                            (!engine::Application::isEditor() && config && config->IgnoreRotationRestrictions);
    if (!mayProceed) {
        // Recorded on each request, even one that turns nothing, so ChangeOrientationToPrevious
        // goes by the last request and not by the last actual turn.
        _previousScreenOrientation = Screen::orientation();
        if (completion) completion();
        return;
    }
    const bool tryKeep = config ? config->TryKeepCurrentDirection : true;
    const bool keep = CanKeepRotation(target, tryKeep);
    _previousScreenOrientation = Screen::orientation();
    if (keep) {
        if (completion) completion();
        return;
    }
    // Announced before the old task is stopped, so handlers see IsChanging as true when this
    // request replaces a running turn.
    OnScreenOrientationWillChange.Invoke(target);
    if (_orientationChangeTask) _orientationChangeTask->Stop();
    // The routine outlives this call, while the caller's config may not, so it gets its own copy.
    std::optional<RotationChangeExtraConfig> configCopy;
    if (config) configCopy = *config;
    auto routine = ChangeRoutine(target, std::move(completion), configCopy);
    _orientationChangeTask = std::make_shared<TBBaseTask>(std::move(routine));
}

void TBBaseOrientationController::ChangeOrientationToPrevious(std::function<void()> completion,
                                                              const RotationChangeExtraConfig* config) {
    // The target is passed by value, so overwriting the field inside the call does not disturb it.
    // If the screen turns from landscape left back to portrait, landscape left becomes the
    // previous one and a second call returns to it.
    ChangeOrientation(_previousScreenOrientation, std::move(completion), config);
}

engine::Routine TBBaseOrientationController::ChangeRoutine(ScreenOrientation target, std::function<void()> completion,
                                                           std::optional<RotationChangeExtraConfig> config) {
    if (config) co_await engine::WaitForSecondsRealtime(config->PreRotateDelay);
    TBOrientationHelper::ChangeOrientation(target);
    // The platform turns in its own time; there is no limit on the wait.
    while (Screen::orientation() != target) co_await engine::NextFrame();
    // The allowed rotations are set before AutoRotation is switched on, or the platform could
    // first turn to a direction the scheme excludes. IsLandscape is read only now because the wait
    // above has ended and the screen reports the new orientation.
    _currentOrientationScheme->UpdateAutoRotationSettings(IsLandscape(), config ? &*config : nullptr);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    if (config) co_await engine::WaitForSecondsRealtime(config->PostRotateDelay);
    // Cleared before the event and the completion, so both see IsChanging as false and may request
    // another turn. Clearing it afterwards would drop the task of a turn they had just started.
    _orientationChangeTask.reset();
    OnScreenOrientationChanged.Invoke(target);
    if (completion) completion();
}

}  // namespace TB::Base
