/*
 * Runs the hub's bottom button row and the guide check made on entry. InitializeUIButtons comes
 * first, since it binds the taps and lays out the row. CheckUserGuide then picks one path, and its
 * completion travels through GuideAfterPopup, OfferReferral or the appear animation to Finish,
 * which turns the row on outside the tutorial and calls it. The paths share saved keys, two
 * one-shot flags in MainHubFlags and _inTutorial, which is refreshed at the start of each check.
 * Callbacks that arrive later test a Ref to this object before using it.
 */
#include "app/hub/MainHubUtils.h"

#include <memory>
#include <utility>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/analytics/QLAnalytics.h"
#include "app/core/MainHubFlags.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/QLGameSettings.h"
#include "app/data/RuntimeDataManager.h"
#include "app/hub/IconGridLayout.h"
#include "app/hub/MainHubModule.h"
#include "app/hub/QLReferralManager.h"
#include "app/shell/FrameworkHandler.h"
#include "app/shell/GameManager.h"
#include "app/shell/HintHelper.h"
#include "app/shell/LearningTask/LearningTaskManager.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/QLABTest.h"
#include "app/shell/QLCustomGameDataManager.h"
#include "app/shell/QLDeviceHelper.h"
#include "app/shell/QLPlatformHelper.h"
#include "app/shell/QLVersionRecordHelper.h"
#include "app/shell/TapHintHelper.h"
#include "app/shell/UserStateHelper.h"
#include "app/studycenter/AntiBlueRayPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::MainHub {

using DataManagement::RuntimeDataManager;

bool MainHubUtils::IsOcrOffered() {
    // Staging opens the entrance even when the custom game data has it off, but the region and
    // memory conditions below still apply there.
    const bool entrance = GameManager::CustomGameData().EnableOCREntrance() ||
                          GameManagement::Framework::FrameworkHandler::IsInStaging();
    return entrance && !GameManager::UserState().IsOverseaRegion() && !GameManager::Device().IsVeryLowMemoryDevice();
}

void MainHubUtils::InitializeUIButtons(std::function<void(MainHubModule*)> tapHandler) {
    const bool ocr = IsOcrOffered();
    for (auto& button : uIButtons) {
        if (!button) continue;
        // Only the photo button can get false here; the other types are set up with true.
        button->Setup(button->ButtonType != UIButton::Type::Ocr || ocr, tapHandler);
    }
    if (bottomIconLayout) bottomIconLayout->ArrangeIcons();
}

// The tutorial overrides both arguments with false, while a pending appear animation only blocks
// taps. ToggleUIButtons(true, true) during the tutorial therefore hides the ordinary buttons.
void MainHubUtils::ToggleUIButtons(bool visible, bool tappable) {
    if (RuntimeDataManager::IsInTutorial()) {
        visible = false;
        tappable = false;
    } else if (MainHubFlags::ShouldPlayShowMainHubUIAnimation) {
        tappable = false;
    }
    for (auto& button : uIButtons) {
        if (!button) continue;
        bool buttonVisible = visible;
        bool buttonTappable = tappable;
        if (button->ButtonType == UIButton::Type::FeedNubo) {
            // The feed button needs both the caller's request and a due feeding: visible = true
            // with ShouldFeedNubo() = false still hides it.
            const bool feed = LearningTask::LearningTaskManager::ShouldFeedNubo();
            buttonVisible = visible && feed;
            buttonTappable = tappable && feed;
        } else if (button->ButtonType == UIButton::Type::Ocr) {
            // The photo button ignores the arguments, the tutorial and the pending animation, so
            // even a (false, false) call asks for it to be on.
            buttonVisible = true;
            buttonTappable = true;
        }
        button->ToggleButtonVisual(buttonVisible);
        button->ToggleButtonFunction(buttonTappable);
    }
    // Arranged after the loop, once every button has its new visibility.
    if (bottomIconLayout) bottomIconLayout->ArrangeIcons();
}

// Gives the first button of the type. The pointer is borrowed, as uIButtons keeps ownership, and
// it is null when the result is false.
bool MainHubUtils::FindUIButton(UIButton::Type type, UIButton*& found) const {
    for (const auto& button : uIButtons) {
        if (button && button->ButtonType == type) {
            found = button.get();
            return true;
        }
    }
    found = nullptr;
    return false;
}

// One path runs per check, tried in this order: tutorial or first hint not yet shown, pending
// appear animation, pending hub hint, arrival from another scene, plain finish. A one-shot flag is
// cleared only when its own path is reached, so an earlier path leaves it set for a later check.
void MainHubUtils::CheckUserGuide(engine::Transform* studyCenterButton, MainHubModule* activeModule,
                                  std::function<void()> completion, bool isFromAnotherScene) {
    _inTutorial = RuntimeDataManager::IsInTutorial();
    auto& record = GameManager::VersionRecord();
    // Fresh means still in the tutorial with equal recorded and current version codes: 12 and 12
    // qualify, 11 and 12 do not.
    const bool freshInstall =
        _inTutorial && record.OldVersionCode() == GameManagement::QLVersionRecordHelper::GetCurrentVersionCode();
    // Everyone else gets the key written now, which rules out the eye-protection popup in later
    // checks too.
    if (!freshInstall) QLPlayerPrefsHelper::SetInt(ShowAntiBluePopupKey, 1);

    if (_inTutorial || !QLPlayerPrefsHelper::HasKey(ShownHubHintKey)) {
        auto* settings = RuntimeDataManager::GameSettings();
        // Missing settings count as eye protection off.
        const bool eyeProtectionOn = settings && settings->GetItem(DataManagement::QLGameSettings::AntiBlueRayKey, 0) != 0;
        if (freshInstall && !eyeProtectionOn && QLPlayerPrefsHelper::GetInt(ShowAntiBluePopupKey, 0) == 0 &&
            GameManagement::QLABTest::IsExamGroup(GameManagement::QLABTestKey::NewTutorialTest)) {
            // Written before the popup opens, so another check made while it is up does not open a
            // second one.
            QLPlayerPrefsHelper::SetInt(ShowAntiBluePopupKey, 1);
            engine::Ref<MainHubUtils> self(this);
            // The answer comes later, when the module may be gone; GuideAfterPopup accepts null
            // for it.
            engine::Ref<MainHubModule> module(activeModule);
            Quillora::Popup::AntiBlueRayPopup::Display(
                transform(), studyCenterButton,
                [](bool accepted) {
                    if (!accepted) return;
                    if (auto* gameSettings = RuntimeDataManager::GameSettings())
                        gameSettings->SetItem(DataManagement::QLGameSettings::AntiBlueRayKey, 1);
                },
                [self, module, completion = std::move(completion)]() mutable {
                    if (self) self->GuideAfterPopup(module.get(), std::move(completion));
                });
            return;
        }
        GuideAfterPopup(activeModule, std::move(completion));
        return;
    }
    if (MainHubFlags::ShouldPlayShowMainHubUIAnimation) {
        // Must be cleared before done runs, because ToggleUIButtons would otherwise force the row
        // to stay untappable.
        MainHubFlags::ShouldPlayShowMainHubUIAnimation = false;
        // The first button to finish its entrance makes the row tappable; a row without an
        // enabled button to animate finishes at once instead of waiting for ever.
        auto finished = std::make_shared<bool>(false);
        engine::Ref<MainHubUtils> self(this);
        // Each button gets a copy of this callback, so the finished mark is shared through a
        // pointer. With three buttons animating, the first call finishes the guide and the other
        // two return at once.
        auto done = [self, finished, completion](void) {
            if (*finished || !self) return;
            *finished = true;
            self->ToggleUIButtons(true, true);
            self->Finish(completion);
        };
        // Both loops below use this test, so the buttons placed are the ones animated. The feed
        // button is left to ToggleUIButtons, which knows whether feeding is due.
        const auto comesIn = [](const std::unique_ptr<UIButton>& button) {
            return button && button->ButtonType != UIButton::Type::FeedNubo && button->Enabled() && button->buttonVisual;
        };
        // The row takes its final order first, so each button comes in to its own slot, whichever
        // buttons the tutorial showed before (the photo button stood alone in the first slot).
        for (auto& button : uIButtons)
            if (comesIn(button)) button->ToggleButtonVisual(true);
        if (bottomIconLayout) bottomIconLayout->ArrangeIcons();
        bool animating = false;
        for (auto& button : uIButtons) {
            if (!comesIn(button)) continue;
            animating = true;
            button->ShowAppearAnimation(UIButton::AppearDirection::FromBottom, done);
        }
        if (!animating) done();
        return;
    }
    if (MainHubFlags::ShouldShowMainHubHint) {
        // Cleared first so the flag grants one offer; it does so even when isFromAnotherScene is
        // false.
        MainHubFlags::ShouldShowMainHubHint = false;
        OfferReferral(std::move(completion));
        return;
    }
    if (isFromAnotherScene) {
        OfferReferral(std::move(completion));
        return;
    }
    Finish(std::move(completion));
}

// The completion runs at once and does not wait for the hint coroutine.
void MainHubUtils::GuideAfterPopup(MainHubModule* activeModule, std::function<void()> completion) {
    const bool onOcr = activeModule && activeModule->ModuleType() == MainHubMenuType::Ocr;
    if (!Common::Popup::QLPopupManager::IsShowing() && !onOcr) {
        // Marked only when the hint really starts. If a popup or the photo module is in the way,
        // the key stays unset and a later check tries again.
        QLPlayerPrefsHelper::MarkKey(ShownHubHintKey);
        StartCoroutine(FirstDayHintFlow());
    }
    Finish(std::move(completion));
}

// The completion runs either immediately or from the popup's callback, and is dropped if this
// object has gone by then.
void MainHubUtils::OfferReferral(std::function<void()> completion) {
    if (!QLReferralManager::CanShowMainHubPopup()) {
        Finish(std::move(completion));
        return;
    }
    engine::Ref<MainHubUtils> self(this);
    QLReferralManager::ShowMainHubPopup([self, completion = std::move(completion)]() mutable {
        if (self) self->Finish(std::move(completion));
    });
}

void MainHubUtils::Finish(std::function<void()> completion) {
    // Uses the tutorial state read at the start of the check, not the state at this moment. The
    // row is turned on before the completion runs.
    if (!_inTutorial) ToggleUIButtons(true, true);
    if (completion) completion();
}

// The first hint and voice come 1.5 s after the start; at 9.5 s the finger hint and its voice
// replace them at the same position.
engine::Routine MainHubUtils::FirstDayHintFlow() {
    co_await engine::WaitForSeconds(1.5f);
    engine::Transform* parent = firstDayTapHintParent.get();
    const engine::Vector3 at = parent ? parent->position() : transform()->position();
    Core::HintHelper::ShowTapHintAt(at, parent, _firstDayHintId, 49);
    Common::GeneralSoundPlayer::PlaySoundNoOverlap(FirstDayHintVoice);
    co_await engine::WaitForSeconds(8.0f);
    Common::GeneralSoundPlayer::PlaySoundNoOverlap(FirstDayFingerHintVoice);
    Core::HintHelper::StopTapHint(_firstDayHintId);
    // Cleared so that StopHint does not stop the same hint again.
    _firstDayHintId = -1;
    _firstDayFingerHintId = Core::TapHintHelper::Instance().ShowTapHintAt(at, parent, -1, 0, 99, 1.0f);
}

// An id of -1 means no hint is showing, so repeated calls do nothing more.
void MainHubUtils::StopHint() {
    if (_firstDayHintId >= 0) Core::HintHelper::StopTapHint(_firstDayHintId);
    _firstDayHintId = -1;
    if (_firstDayFingerHintId >= 0) Core::TapHintHelper::Instance().StopTapHint(_firstDayFingerHintId);
    _firstDayFingerHintId = -1;
}

void MainHubUtils::LogEnterAnalyticsEvent() {
    LessonPhaseConfigs phase;
    // True only when the phase is found and the progress lesson equals its lesson count: with 30
    // lessons, 30 gives true and 29 gives false.
    const bool firstPhaseDone = LessonConfigsContainer::GetPhaseConfigs(LessonPhase::Phase1, phase) &&
                                RuntimeDataManager::ProgressLessonID() == phase.LessonCount;
    auto& platform = GameManager::Platform();
    // The same condition shows the gift center button in MainModule::ToggleButtons; change both
    // together so the log matches the screen.
    const bool welfare = platform.IsWelfareCenterPlatform() && !GameManager::UserState().IsOverseaUser();
    QLAnalytics::LogHubEnter(QLAnalytics::GetGameState(), firstPhaseDone, LearningTask::LearningTaskManager::ShouldFeedNubo(),
                             welfare, QLReferralManager::CanShowReferralButton());
}

void MainHubUtils::OnDestroy() {
    for (auto& button : uIButtons)
        if (button) button->ToggleHint(false);
    StopHint();
}

}  // namespace TB::QL::MainHub
