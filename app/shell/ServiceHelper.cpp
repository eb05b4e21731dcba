/*
 * Brings up the app's services in the constructor, naming each stage to GameManager before its
 * work starts, then keeps input blocked while framework UI is on screen. Framework screens are
 * reported through an event, while the popup and the parental lock are polled every frame by a
 * watcher component on its own game object. Each source has a blocker whose flag records the state
 * last seen, and blockers are added or removed only when that flag changes. The destructor undoes
 * the event hooks, the watcher's pointer back and the blockers still held.
 */
#include "app/shell/ServiceHelper.h"

#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/Native/TBBaseNativeAudioHelper.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBReferral2/TBReferral2.h"
#include "TBFramework/common/Timers/TimeScaleController.h"
#include "TBFramework/diagnostics/TBDiagnostics.h"
#include "app/data/CharacterDictionary.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/data/InstallationAudioBlocker.h"
#include "app/core/InputBlocker.h"
#include "app/shell/GameManager.h"
#include "app/shell/QLABTest.h"
#include "app/shell/ShellLinks.h"
#include "app/core/QLDiagnosticsPrivider.h"
#include "app/core/QLLogger.h"
#include "app/shell/QA/QLQAPanel.h"
#include "engine/core/Behaviour.h"
#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace TB::QL::GameManagement::Service {

// The per-frame look at the framework popup and the parental lock, and the owner the audio
// blocker holds while framework modules are on screen.
class FrameworkUIWatcher : public engine::Behaviour {
public:
    // Cleared by the helper's destructor, because the watcher's game object can outlive the
    // helper; Update then does nothing.
    ServiceHelper* owner = nullptr;

protected:
    void Update() override {
        if (owner) owner->CheckFrameworkUI();
    }
};

namespace {

// Called before the work it names, so the last name reported is the stage in progress if start-up
// stops.
void Step(const char* name) { GameManager::StartupStep(name); }

// Adds or removes a blocker of taps and swipes and of the back key.
void ToggleBlocker(ServiceHelper::FrameworkUIBlocker& blocker, bool showing) {
    // Callers compare against this flag to detect a change, so it moves together with the two
    // lists. The lists are given the blocker's address, so removal must get the same object that
    // was added.
    blocker.isShowing = showing;
    if (showing) {
        Core::InputBlocker::AddBlocker(&blocker);
        Core::InputBlocker::AddKeyboardBlocker(&blocker);
    } else {
        Core::InputBlocker::RemoveBlocker(&blocker);
        Core::InputBlocker::RemoveKeyboardBlocker(&blocker);
    }
}

}  // namespace

ServiceHelper::ServiceHelper() {
    QLLogger::Log(ClassName, "initialize ServiceInitializeHelper.", QLLogger::Type::CachedLog);
    Step("NativeAudioCategory");
    Base::TBBaseNativeAudioHelper::SetAudioCategoryPlayback();
    Step("QLABTest.Initialize");
    QLABTest::Initialize();
    // The panel page is given the A/B groups, so QLABTest has to be initialized first.
    QA::QLQAPanel::InitializeABTestPanel(QLABTest::GetAllGroups());
    // The QA panel's A/B page and the cards edition's explanation packs come with their subsystems.
    Step("TBDiagnostics.Initialize");
    Diagnostics::TBDiagnostics::Initialize();
    Step("RemoteContentsManager.Initialize");
    RemoteContentsManager::Initialize();
    Step("CharacterDictionary.Initialize");
    CharacterDictionary::Initialize();
    Step("DiagnosticsProvider");
    Diagnostics::TBDiagnostics::AddDiagnosticsProvider(&QLDiagnosticsPrivider::Provider());
    Step("WebViewHelper.Initialize");
    Common::ShellLinks::InitializeWebView();

    Step("InputBlockers");
    // Without a root the handler is not hooked, and the framework-screen blocker simply stays off.
    if (auto* root = Base::TBBase::Current())
        root->OnIsOnScreen.Add(engine::Bind(this, &ServiceHelper::HandleOnTBBaseIsOnScreen));
    auto* go = engine::GameObject::Create("ServiceHelper");
    engine::DontDestroyOnLoad(go);
    _watcher = go->AddComponent<FrameworkUIWatcher>();
    // Until this is set, the watcher's Update finds no owner and skips the check.
    _watcher->owner = this;

    Step("AccountOpenConfigs");
    RegisterAccountOpenConfigs();
    Step("ScreenNeverSleeps");
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    Step("ReferralRewardsPagePause");
    // The game stands still while the referral rewards page shows.
    Referral2::TBReferral2::OnUserRewardsPageShowingStatusChanged().Add(engine::Bind(this, &ServiceHelper::HandleOnUserRewardsPageShowing));
}

ServiceHelper::~ServiceHelper() {
    Referral2::TBReferral2::OnUserRewardsPageShowingStatusChanged().Remove(
        engine::Bind(this, &ServiceHelper::HandleOnUserRewardsPageShowing));
    if (auto* root = Base::TBBase::Current())
        root->OnIsOnScreen.Remove(engine::Bind(this, &ServiceHelper::HandleOnTBBaseIsOnScreen));
    // The reference is empty if the watcher was already destroyed with its scene objects.
    if (_watcher) _watcher->owner = nullptr;
    // The blockers are members of this helper, so one left registered would leave a dangling
    // pointer in InputBlocker.
    for (auto* blocker : {&_tbBaseChecker, &_popupChecker, &_lockChecker})
        if (blocker->isShowing) ToggleBlocker(*blocker, false);
}

void ServiceHelper::HandleOnUserRewardsPageShowing(bool showing) {
    const std::string line =
        std::string("the referral rewards page ") + (showing ? "shows: the game is paused." : "is closed: the game goes on.");
    // Seen in every run, not only when the app's own logger prints.
    engine::Debug::Log(std::string(ClassName) + ": " + line);
    QLLogger::Log(ClassName, line, QLLogger::Type::CachedLog);
    // The scale is written as a plain 0 or 1; no earlier value is stored or restored.
    Utils::TimeScaleController::SetTimeScale(showing ? 0.0f : 1.0f);
}

void ServiceHelper::RegisterAccountOpenConfigs() {
    // The parental lock off, the profile and welcome pages skipped.
    for (const char* point : AccountAccessPoints)
        Base::TBBaseAccountProxyManager::Instance().AddOpenConfig(point, false, true, true, true);
}

void ServiceHelper::HandleOnTBBaseIsOnScreen(std::string, bool) {
    // The event's own key and flag are ignored. The overall state is asked afresh and compared
    // with the last one, so several reports in a row with the same answer add the blocker once.
    const bool showing = Base::TBBase::IsOnScreen();
    if (showing == _tbBaseChecker.isShowing) return;
    _tbBaseChecker.isShowing = showing;
    if (showing) {
        Core::InputBlocker::AddBlocker(&_tbBaseChecker);
        // The watcher is the key for the audio block, so the same object is passed when adding and
        // removing.
        if (_watcher) InstallationAudioBlocker::Instance().AddBlocker(_watcher.get());
    } else {
        Core::InputBlocker::RemoveBlocker(&_tbBaseChecker);
        if (_watcher) InstallationAudioBlocker::Instance().RemoveBlocker(_watcher.get());
    }
}

// Acts on changes only: a popup that stays up for 60 frames adds its blockers and raises the event
// in the first, does nothing in the next 59, and is undone in the first frame without it.
void ServiceHelper::CheckFrameworkUI() {
    const bool popup = Base::GenericPopup::TBGenericPopupManager::IsShowing();
    if (popup != _popupChecker.isShowing) {
        ToggleBlocker(_popupChecker, popup);
        // Raised after the blockers have changed, so a listener told of a popup already finds
        // input held.
        OnGenericPopupOnScreen.Invoke(popup);
    }
    const bool lock = Base::TBParentsLockManager::IsActiveAndVisible();
    if (lock != _lockChecker.isShowing) ToggleBlocker(_lockChecker, lock);
}

}  // namespace TB::QL::GameManagement::Service
