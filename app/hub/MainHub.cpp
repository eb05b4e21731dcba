/*
 * Runs the main hub: sets up its modules, decides which one opens first, and switches between them
 * with one active at a time. DoInitialize prepares everything and may already start a module for a
 * pending start action; DoStart opens the main module otherwise. A switch stops the active module
 * and starts the next from the stop's callback, and a module that fails to start leads back to the
 * main one. Progress updates refresh the modules and repeat the user guide check once no other
 * screen covers the hub. Callbacks that may outlive the hub hold a Ref and test it first.
 */
#include "app/hub/MainHub.h"

#include "app/hub/QLReferralManager.h"

#include <utility>

#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/activities/MusicPlayer.h"
#include "app/core/MainHubFlags.h"
#include "app/core/QLDateTime.h"
#include "app/core/QLLogger.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "app/core/SceneName.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageLessonTaskData.h"
#include "app/data/TimeFormatHelper.h"
#include "app/hub/BadgeManager.h"
#include "app/hub/MainHubUtils.h"
#include "app/hub/MainModule.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/Buttons/UIStudyCenterButton.h"
#include "app/shell/GameJumpHelper.h"
#include "app/shell/FrameworkHandler.h"
#include "app/shell/GameManager.h"
#include "app/shell/Loader.h"
#include "app/shell/LoaderHelper.h"
#include "app/studycenter/StudyCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"

namespace TB::QL::MainHub {
namespace {

using DataManagement::RuntimeDataManager;
using ActionType = TB::QL::MainHubStartAction::ActionType;

// The pointer lives in a function so that it exists before its first use. The reset is registered
// on the first call and clears the pointer when static state is reset.
MainHub*& CurrentHub() {
    static MainHub* hub = nullptr;
    static const engine::StaticStateReset reset("TB::QL::MainHub::MainHub", [] { CurrentHub() = nullptr; });
    return hub;
}

// These tests accept null and answer false for it, so callers can pass the active module
// unchecked. They are passed on as plain function pointers, and StartTarget compares them by
// address.
bool IsMain(const MainHubModule* module) { return module && module->ModuleType() == MainHubMenuType::Main; }
bool IsGradeRead(const MainHubModule* module) { return module && module->ModuleType() == MainHubMenuType::GradeRead; }
bool IsLibrary(const MainHubModule* module) { return module && module->ModuleType() == MainHubMenuType::CharacterLibrary; }
bool IsOcr(const MainHubModule* module) { return module && module->ModuleType() == MainHubMenuType::Ocr; }
bool IsMiniGame(const MainHubModule* module) { return module && module->ModuleType() == MainHubMenuType::MiniGame; }

void Log(const std::string& text, QLLogger::Type type = QLLogger::Type::Log) { QLLogger::Log(MainHubUtils::ClassName, text, type); }

}  // namespace

MainHub* MainHub::Instance() { return CurrentHub(); }

MainHub::~MainHub() {
    if (CurrentHub() == this) CurrentHub() = nullptr;  // a world torn down skips OnDestroy
}

// Returns the first match in the order of _modules, or null.
MainHubModule* MainHub::FindModule(ModuleTest test) const {
    for (const auto& module : _modules)
        if (module && test(module.get())) return module.get();
    return nullptr;
}

// The order matters: the modules are set up before DecideStartAction, which can start one of them
// at once, and the callback comes last, when the hub is complete.
engine::Routine MainHub::DoInitialize(std::function<void()> callback) {
    if (!CurrentHub()) CurrentHub() = this;
    auto baseInitialize = BaseScene::DoInitialize({});
    co_await baseInitialize;
    // A new day may free the referral popup, before the guide check decides on offering it.
    QLReferralManager::CheckNewDay();
    // The flag keeps a second run from subscribing twice, and tells OnDestroy whether there is
    // anything to remove.
    if (!_subscribedToProgress) {
        _subscribedToProgress = true;
        GameManager::OnGameStateUpdate().Add(engine::Bind(this, &MainHub::OnProgressUpdate));
    }
    if (backButton) {
        backButton->Setup(engine::Bind(this, &MainHub::HandleOnBackButton));
        // Hidden until there is a module to go back from; DoStart or ShowBackButton brings it in.
        backButton->ToggleVisual(false, false);
    }
    if (utils) utils->InitializeUIButtons(engine::Bind(this, &MainHub::HandleOnUIButtonTap));
    for (const auto& module : _modules) {
        if (!module) continue;
        auto setup = module->Setup(engine::Bind(this, &MainHub::HandleOnModuleRequireToClose));
        co_await setup;
        // Kept by its concrete type because CheckUserGuide asks it for the study centre button.
        if (auto* main = dynamic_cast<MainModule*>(module.get())) _mainModule = main;
    }
    Core::MusicPlayer::PlayMusic(MusicName);
    // Buttons are not tappable yet, and they stay hidden when their entrance animation is still to
    // be played.
    if (utils) utils->ToggleUIButtons(!MainHubFlags::ShouldPlayShowMainHubUIAnimation, false);
    DecideStartAction();
    if (utils) utils->LogEnterAnalyticsEvent();
    BadgeManager::Init();
    if (callback) callback();
}

void MainHub::ReleaseLoader() {
    // The start scene loaded the hub over itself and lets the cover go after its own animation.
    if (Core::Loader::HasScene(Common::ToString(Common::SceneName::StartScene))) return;
    BaseScene::ReleaseLoader();
}

// A pending action replaces the normal start: _shouldStartMainModule goes false so that DoStart
// does not open the main module over the requested one. Cases that open no module of their own set
// it back to true.
void MainHub::DecideStartAction() {
    auto& action = RuntimeDataManager::MainHubStartAction;
    if (action.HasAction()) Log("start action " + std::to_string(static_cast<int>(action.Type())) + ".");
    _shouldStartMainModule = !action.HasAction();
    switch (action.Type()) {
        case ActionType::None: break;
        case ActionType::MiniGameMenu:
            if (FindModule(&IsMiniGame)) {
                JumpToModule(&IsMiniGame);
                break;
            }
            // A hub without the mini-game menu: the child lands on the main module instead of an
            // empty hub with no way back.
            action.ClearAction();
            _shouldStartMainModule = true;
            break;
        case ActionType::BookMenu: JumpToModule(&IsGradeRead); break;
        case ActionType::CharacterLibrary: JumpToModule(&IsLibrary); break;
        case ActionType::OCR: JumpToModule(&IsOcr); break;
        case ActionType::WelfareCenter: {
            // The action is kept outside the hub, so it is cleared before the page opens;
            // otherwise the next hub would open the welfare centre again.
            action.ClearAction();
            engine::Ref<MainHub> self(this);
            Common::GameJumpHelper::OpenWelfareCenter(false, [self] {
                if (self) self->OnInitializeActionFinish();
            });
            break;
        }
        case ActionType::QRCodePractice:
        case ActionType::NewCharactersLearned:
        case ActionType::QRCodeLesson:
        case ActionType::Trophy:
            // Left for the cards edition's hub; this one still opens its main module.
            _shouldStartMainModule = true;
            break;
    }
}

// Covers both orders. If the action ends before DoStart, the flag makes DoStart open the main
// module; if it ends later, the module is opened here.
void MainHub::OnInitializeActionFinish() {
    _shouldStartMainModule = true;
    if (!_readyForInteraction) return;
    StartMainModule();
    if (backButton) backButton->ToggleVisual(true, true);
}

void MainHub::DoStart() {
    if (_shouldStartMainModule) {
        StartMainModule();
        if (backButton) backButton->ToggleVisual(true, true);
    }
    // Set last: from here on OnInitializeActionFinish starts the main module itself instead of
    // leaving it to DoStart.
    _readyForInteraction = true;
}

// The main module opens from the guide check's callback, so the guide is handled before the jump.
void MainHub::StartMainModule() {
    PlayFeedNuboReminder();
    engine::Ref<MainHub> self(this);
    CheckUserGuide(
        [self] {
            if (self) self->JumpToMainModule();
        },
        true);
}

// Plays the reminder at most once a calendar day, while feedings are left and the OCR module is
// not active.
void MainHub::PlayFeedNuboReminder() {
    const auto* tasks = RuntimeDataManager::LessonTaskData();
    if (!tasks || tasks->FeedNuboLeftCount <= 0 || IsOcr(_currentActiveModule.get())) return;
    const LocalDateTime now = QLDateTime::Now();
    // The default is a day ago, so with no stored time the same-day test fails and the reminder
    // plays.
    LocalDateTime lastNotice = now - std::chrono::hours(24);
    if (QLPlayerPrefsHelper::HasKey(LastNoticeFeedNuboTimeKey))
        lastNotice = DataManagement::TimeFormatHelper::GetDate(QLPlayerPrefsHelper::GetString(LastNoticeFeedNuboTimeKey));
    // Compares calendar days, not hours: a notice at 23:00 does not hold back one at 8:00 the next
    // morning.
    if (DataManagement::TimeFormatHelper::IsSameDay(lastNotice, now)) return;
    Common::GeneralSoundPlayer::PlaySoundNoOverlap(FeedNuboReminderSound);
    QLPlayerPrefsHelper::SetString(LastNoticeFeedNuboTimeKey, DataManagement::TimeFormatHelper::GetString(now));
}

// Without utils there is no guide, and the callback runs at once so that the start is not held up.
// The study centre transform stays null when the main module is absent or has no such button.
void MainHub::CheckUserGuide(std::function<void()> callback, bool isFromAnotherScene) {
    if (!utils) {
        if (callback) callback();
        return;
    }
    engine::Transform* studyCenter = nullptr;
    if (_mainModule)
        if (auto* button = _mainModule->GetTargetButton<Core::UIStudyCenterButton>()) studyCenter = button->transform();
    utils->CheckUserGuide(studyCenter, _currentActiveModule.get(), std::move(callback), isFromAnotherScene);
}

void MainHub::JumpToMainModule() { JumpToModule(&IsMain); }

// With no active module the target starts directly. If the target is already active, nothing
// changes, not even the back button. Otherwise the button is hidden, and the target starts once
// the active module reports that it has stopped.
void MainHub::JumpToModule(ModuleTest test) {
    if (!_currentActiveModule) {
        StartTarget(test);
        return;
    }
    if (test(_currentActiveModule.get())) return;
    if (backButton) backButton->ToggleVisual(false, true);
    engine::Ref<MainHub> self(this);
    _currentActiveModule->StopModule([self, test] {
        if (self) self->StartTarget(test);
    });
}

void MainHub::StartTarget(ModuleTest test) {
    if (backButton) backButton->ToggleDoubleTap(false);
    MainHubModule* target = FindModule(test);
    if (!target) {
        // Falls back at most once: the second pass searches with &IsMain, which this condition has
        // just found.
        if (test != &IsMain && FindModule(&IsMain)) {
            Log("the hub has no module for this jump; back to the main module.", QLLogger::Type::Error);
            JumpToMainModule();
            return;
        }
        // Neither the module nor a main module to fall back on: the child still gets the back
        // button, which then leads to the start scene.
        Log("the hub has no main module; only the back button is offered.", QLLogger::Type::Error);
        _currentActiveModule = nullptr;
        if (utils) utils->ToggleUIButtons(true, true);
        ShowBackButton(false);
        return;
    }
    engine::Ref<MainHub> self(this);
    const bool isMain = IsMain(target);
    StartModule(target, [self, isMain](bool success) {
        if (!self) return;
        if (!success) {
            // A failed main module is not tried again, which would loop. After another module
            // fails it is still the active one, so JumpToMainModule stops it before starting the
            // main module.
            if (isMain) {
                Log("the main module could not start; only the back button is offered.", QLLogger::Type::Error);
                self->ShowBackButton(false);
                return;
            }
            self->JumpToMainModule();
            return;
        }
        if (isMain) {
            if (self->utils) self->utils->ToggleUIButtons(true, true);
            // The framework's hub entry (the news button) shows with the main module. Not the
            // whole framework layout: the cross-promotion panel belongs to the start scene.
            MyCenter::TBMyCenter::ShowMyCenter();
            self->ShowBackButton(true);
        } else {
            // One tap returns to the main module, so a module that shows little of its own never
            // leaves the child without a way back.
            self->ShowBackButton(false);
        }
    });
}

// With doubleTap the button is switched to its double-tap mode, used while the main module is
// active because back leaves the hub from there.
void MainHub::ShowBackButton(bool doubleTap) {
    if (!backButton) return;
    backButton->ToggleVisual(true, true);
    backButton->ToggleDoubleTap(doubleTap);
}

void MainHub::StartModule(MainHubModule* module, std::function<void(bool)> callback) {
    // Set before the start, so code that runs during it already sees the new module as active. A
    // null module clears the active one, and the callback is not called.
    _currentActiveModule = module;
    if (!module) return;
    Log(std::string("start module ") + ToString(module->ModuleType()) + ".");
    module->StartModule(std::move(callback));
}

// Opens the module behind a hub button. The buttons stay visible but stop reacting, so a second
// tap cannot begin another switch during this one.
void MainHub::HandleOnUIButtonTap(MainHubModule* module) {
    if (!module) return;
    Common::GeneralSoundPlayer::PlaySound(ButtonTapSound);
    if (utils) utils->ToggleUIButtons(true, false);
    MyCenter::TBMyCenter::HideMyCenter();
    if (backButton) backButton->ToggleDoubleTap(false);
    engine::Ref<MainHub> self(this);
    engine::Ref<MainHubModule> target(module);
    // On failure the buttons react again and the main module is started in place of the tapped
    // one. On success there is nothing left to do here.
    auto onStarted = [self](bool success) {
        if (!self || success) return;
        if (self->utils) self->utils->ToggleUIButtons(true, true);
        if (auto* main = self->FindModule(&IsMain)) self->StartModule(main, {});
        self->ShowBackButton(true);
    };
    if (!_currentActiveModule) {
        StartModule(module, onStarted);
        return;
    }
    // The target is held by a Ref as well, since it could be gone by the time the active module
    // has stopped.
    _currentActiveModule->StopModule([self, target, onStarted] {
        if (self && target) self->StartModule(target.get(), onStarted);
    });
}

// From the main module, or in a hub without one, back loads the start scene. From another module,
// or with none active, it goes to the main module.
void MainHub::HandleOnBackButton() {
    if (IsMain(_currentActiveModule.get()) || !FindModule(&IsMain)) {
        Common::LoaderHelper::LoadScene(Common::SceneName::StartScene);
        return;
    }
    JumpToMainModule();
}

void MainHub::HandleOnModuleRequireToClose() { HandleOnBackButton(); }

void MainHub::ToggleUIButtons(bool visible, bool tappable) {
    if (utils) utils->ToggleUIButtons(visible, tappable);
}

// On logout just the hint is stopped; modules and guide are left alone. Otherwise the modules
// refresh at once, while the guide check waits until neither the framework's screen nor the study
// centre is showing.
void MainHub::OnProgressUpdate(GameStateUpdateReason reason) {
    if (utils) utils->StopHint();
    if (reason == GameStateUpdateReason::UserLogout) return;
    for (const auto& module : _modules)
        if (module) module->DoProgressUpdateLogic();
    if (utils) utils->ToggleUIButtons(!MainHubFlags::ShouldPlayShowMainHubUIAnimation, false);
    if (!Base::TBBase::IsOnScreen() && !StudyCenter::IsOnScreen()) {
        CheckUserGuide({}, false);
        return;
    }
    // Several updates can arrive while a screen is open; the flag keeps the two handlers
    // subscribed once, so one guide check follows.
    if (_waitingForScreens) return;
    _waitingForScreens = true;
    if (auto* base = Base::TBBase::Instance()) base->OnIsOnScreen.Add(engine::Bind(this, &MainHub::HandleOnScreenChanged));
    StudyCenter::OnVisibilityChanged().Add(engine::Bind(this, &MainHub::HandleStudyCenterVisibility));
}

void MainHub::HandleOnScreenChanged(std::string /*moduleKey*/, bool onScreen) {
    if (!onScreen) RunGuideCheckWhenNothingIsOnScreen();
}

void MainHub::HandleStudyCenterVisibility(bool shown) {
    if (!shown) RunGuideCheckWhenNothingIsOnScreen();
}

// Reached when either screen closes, but the other may still be open, so both are tested again.
// The handlers are removed before the check, which ends this wait; a later update can begin a new
// one.
void MainHub::RunGuideCheckWhenNothingIsOnScreen() {
    if (Base::TBBase::IsOnScreen() || StudyCenter::IsOnScreen()) return;
    StopWaitingForScreens();
    CheckUserGuide({}, false);
}

// Does nothing when no wait is running, so OnDestroy can call it unconditionally. The bindings
// must match those added in OnProgressUpdate, or the handlers would stay subscribed.
void MainHub::StopWaitingForScreens() {
    if (!_waitingForScreens) return;
    _waitingForScreens = false;
    if (auto* base = Base::TBBase::Current()) base->OnIsOnScreen.Remove(engine::Bind(this, &MainHub::HandleOnScreenChanged));
    StudyCenter::OnVisibilityChanged().Remove(engine::Bind(this, &MainHub::HandleStudyCenterVisibility));
}

void MainHub::OnDestroy() {
    // The news button is the hub's: it does not follow the child into the next scene.
    MyCenter::TBMyCenter::HideMyCenterInstantly();
    BaseScene::OnDestroy();
    // Cleared just when it points here, so that destroying one hub does not unregister another.
    if (CurrentHub() == this) CurrentHub() = nullptr;
    // The event belongs to GameManager and not to the hub, so a handler left behind would be
    // called on a destroyed hub.
    if (_subscribedToProgress) GameManager::OnGameStateUpdate().Remove(engine::Bind(this, &MainHub::OnProgressUpdate));
    _subscribedToProgress = false;
    StopWaitingForScreens();
}

}  // namespace TB::QL::MainHub
