/*
 * Puts the rest overlay up through the popup queue when the clock is inside one of the loaded
 * windows and nothing stands in the way. ReloadConfigs must have run first, as CheckToShowPopup
 * does nothing without loaded windows. The minute loop, regained focus, the end of a scene
 * transition and a closed module lead to that same check, which only queues and never hides.
 * HidePopup reports back through the callback that ShowPopup stored. The shown flag, the instance
 * and the windows are app-wide statics, and TimeLimitManager reads the shown flag before it
 * resumes its count.
 */
#include "app/shell/Limits/FreezeTimeManager.h"

#include <chrono>

#include "TBFramework/TBBase/TBBase.h"
#include "app/analytics/QLAnalytics.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/GameManager.h"
#include "app/core/InputBlocker.h"
#include "app/shell/Limits/TimeLimitManager.h"
#include "app/shell/Loader.h"
#include "app/shell/OverlayPopupManager.h"
#include "app/core/QLDateTime.h"
#include "app/core/QLLogger.h"
#include "app/shell/QLParentsLock.h"
#include "app/shell/QLPlatformHelper.h"
#include "app/shell/ShellLinks.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/ui/Button.h"

namespace TB::QL::Core {
namespace {

struct FreezeStatics {
    bool shown = false;
    FreezeTimeManager* instance = nullptr;
    std::optional<std::vector<TimeDuration>> durations;
};

FreezeStatics& Statics() {
    static FreezeStatics statics;
    static const engine::StaticStateReset reset("TB::QL::Core::FreezeTimeManager", [] { statics = FreezeStatics{}; });
    return statics;
}

Common::SceneName CurrentScene() {
    Common::SceneName scene = Common::SceneName::StartScene;
    Common::TryParseSceneName(Loader::LastLoadedScene(), scene);
    return scene;
}

int SecondsOfDay(LocalDateTime time) {
    using namespace std::chrono;
    // The time since midnight with the fraction cut off, 0 to 86399: 13:05:30.7 gives 47130.
    // Cutting down keeps 23:59:59.9 inside a window that ends at 86399.
    return static_cast<int>(floor<seconds>(time - floor<days>(time)).count());
}

}  // namespace

// Takes a copy, so a later FreezeTimeConfigs::Refresh has no effect on the checks until this runs
// again. With no period enabled the result is an empty list, not nullopt.
void FreezeTimeManager::ReloadConfigs() { Statics().durations = FreezeTimeConfigs::Instance().GetEnableDurations(); }
const std::optional<std::vector<TimeDuration>>& FreezeTimeManager::Durations() { return Statics().durations; }
bool FreezeTimeManager::Shown() { return Statics().shown; }
void FreezeTimeManager::SetShown(bool shown) { Statics().shown = shown; }
FreezeTimeManager* FreezeTimeManager::Instance() { return Statics().instance; }
void FreezeTimeManager::SetInstance(FreezeTimeManager* instance) { Statics().instance = instance; }

void FreezeTimeManager::Awake() {
    if (Instance() || !GameManager::Platform().IsEyeProtectionEnablePlatform()) {
        engine::Destroy(gameObject());
        return;
    }
    // Set only past the test above, so OnDestroy of a rejected copy leaves the listener, the
    // blockers and the working instance alone.
    _live = true;
    HidePopup(false);
    OverlayPopupManager::Instance().AddGlobalEventListener(this);
    if (_unlockButton) _unlockButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { OnClickUnlock(); }));
    SetInstance(this);
    engine::DontDestroyOnLoad(gameObject());
    // Until a transition finishes, the last loaded scene decides; without this line the flag would
    // stay false and the first checks would queue nothing.
    _sceneAllowPopup = CheckSceneAllowPopup(CurrentScene());
    StartCoroutine(CheckLoop());
}

void FreezeTimeManager::OnDestroy() {
    if (!_live || Instance() != this) return;
    if (Shown()) {
        InputBlocker::RemoveBlocker(this);
        InputBlocker::RemoveKeyboardBlocker(this);
        SetShown(false);
    }
    OverlayPopupManager::Instance().RemoveGlobalEventListener(this);
    SetInstance(nullptr);
}

void FreezeTimeManager::OnApplicationFocus(bool focused) {
    if (!focused) return;
    // Cleared before the check, which would otherwise return at once because of the parent's
    // earlier unlock.
    _passedLock = false;
    CheckToShowPopup();
}

engine::Routine FreezeTimeManager::CheckLoop() {
    while (true) {
        CheckToShowPopup();
        co_await engine::WaitForSecondsRealtime(TimeCheckSeconds);
    }
}

engine::Routine FreezeTimeManager::CheckAfterDelay() {
    co_await engine::WaitForSeconds(CheckDelaySeconds);
    CheckToShowPopup();
}

bool FreezeTimeManager::CheckSceneAllowPopup(Common::SceneName scene) {
    using Common::SceneName;
    using Context = MiniGameContext;
    switch (scene) {
        case SceneName::Lesson:
        case SceneName::CcLesson: return false;
        case SceneName::MiniGame: {
            const auto context = DataManagement::RuntimeDataManager::CurrentMiniGameContext;
            return context != Context::Review && context != Context::Practise;
        }
        default: return true;
    }
}

void FreezeTimeManager::CheckToShowPopup() {
    const auto& durations = Durations();
    if (!_sceneAllowPopup || _passedLock || !durations || Base::TBBase::IsOnScreen() || Common::ShellLinks::IsStudyCenterOnScreen()) return;
    const int seconds = SecondsOfDay(QLDateTime::Now());
    for (const auto& window : *durations) {
        if (window.BeginTime <= seconds && seconds <= window.EndTime) {
            QLLogger::Log(LogHeader,
                          "queue the rest overlay at " + std::to_string(seconds) + " s, in " + std::to_string(window.BeginTime) +
                              "-" + std::to_string(window.EndTime) + ".",
                          QLLogger::Type::CachedLog);
            OverlayPopupManager::Instance().AddPopupToQueue(this);
            return;
        }
    }
}

void FreezeTimeManager::OnSceneTransitionStart(Common::SceneName, Common::SceneName) {
    // The flag goes down first, so a check during the transition queues nothing;
    // OnSceneTransitionFinish sets it again for the new scene.
    _sceneAllowPopup = false;
    HidePopup(false);
}

void FreezeTimeManager::OnSceneTransitionFinish(Common::SceneName currentScene, Common::SceneName) {
    _sceneAllowPopup = CheckSceneAllowPopup(currentScene);
    CheckToShowPopup();
}

void FreezeTimeManager::OnFrameWorkModuleVisibilityChanged(const std::string&, bool open) {
    if (open) {
        HidePopup(false);
    } else {
        // The delayed check tests the screen again, so a module opened in the meantime still keeps
        // the overlay off.
        StartCoroutine(CheckAfterDelay());
    }
}

void FreezeTimeManager::OnStudyCenterVisibilityChanged(bool open) { OnFrameWorkModuleVisibilityChanged({}, open); }

void FreezeTimeManager::ToggleOverlayObjects(bool on) {
    for (auto* go : {_freezeTimeWindow.get(), _freezeTimeCamera.get(), _TBInputBlocker.get()})
        if (go) go->SetActive(on);
}

void FreezeTimeManager::ShowPopup(CloseCallback onClose) {
    if (Shown()) {
        // Already up: this caller gets its close at once, and the callback stored by the first
        // show is kept.
        if (onClose) onClose(this);
        return;
    }
    SetShown(true);
    _closeCallback = std::move(onClose);
    ToggleOverlayObjects(true);
    InputBlocker::AddBlocker(this);
    InputBlocker::AddKeyboardBlocker(this);
    if (auto* limit = TimeLimitManager::Instance()) limit->ToggleCountTime(false);
    QLLogger::Log(LogHeader, "show the rest overlay.", QLLogger::Type::CachedLog);
    QLAnalytics::EyeProtection.LogFreezeTimePopupShow();
}

void FreezeTimeManager::HidePopup(bool sendEvent) {
    if (!Shown()) return;
    SetShown(false);
    ToggleOverlayObjects(false);
    InputBlocker::RemoveBlocker(this);
    InputBlocker::RemoveKeyboardBlocker(this);
    if (auto* limit = TimeLimitManager::Instance()) limit->ToggleCountTime(true);
    if (sendEvent) QLAnalytics::EyeProtection.LogFreezeTimePopupClose();
    // The callback is moved out and the member cleared before the call, so a callback that shows
    // the overlay again can store a new one without losing it.
    if (auto callback = std::move(_closeCallback)) {
        _closeCallback = nullptr;
        callback(this);
    }
}

engine::Routine FreezeTimeManager::HideNextFrame() {
    co_await engine::NextFrame();
    HidePopup(true);
}

void FreezeTimeManager::OnClickUnlock() {
    // The gate may answer after this object is gone, so the callback holds a Ref and tests it
    // instead of using a raw this.
    engine::Ref<FreezeTimeManager> self(this);
    QLParentsLock::Show(
        [self](bool passed) {
            FreezeTimeManager* manager = self.get();
            if (!manager || !passed) return;
            // Set before the hide, so the next check does not queue the overlay again while the
            // window lasts.
            manager->_passedLock = true;
            TimeLimitManager::ResetTimeCount();
            // The count has just been reset, so a study-time warning still waiting in the queue
            // would come up for a limit no longer reached.
            OverlayPopupManager::Instance().RemovePopupFromQueue<TimeLimitManager>();
            manager->StartCoroutine(manager->HideNextFrame());
        },
        QLParentsLockAccessPoint::FreezeTime);
}

}  // namespace TB::QL::Core
