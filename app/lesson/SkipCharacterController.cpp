/*
 * Turns events from the lesson scene, sectors and activity managers into a decision to show or
 * hide the skip button, and carries out a confirmed skip. Handlers store state that
 * ToggleSkipButtonVisual weighs; OnTapSkipCharacter sets _inSkipCharacter, silences the scene and
 * ends the review, sector, character or flow that is running. That flag lives through
 * HandleSectorFinish and HandleSectorLoad, which choose a common ending and restore shared assets,
 * until HandleSectorStarted clears it. PauseScene mutes activity sounds, so RecoverScene has to
 * follow a confirmed skip. HandleLessonInitialize comes first, since it resets the state of the
 * previous lesson.
 */
#include "app/lesson/SkipCharacterController.h"

#include "app/activities/ActivityManager.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/activities/HideSkipCharacterActivity.h"
#include "app/analytics/QLAnalytics.h"
#include "app/data/CharactersData.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/QLGameSettings.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/EndingActivity.h"
#include "app/lesson/ISkipSector.h"
#include "app/lesson/LessonAdvanceSector.h"
#include "app/lesson/LessonIntro.h"
#include "app/lesson/LessonSectorBase.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/ResetSceneActivity.h"
#include "app/lesson/RewardActivity.h"
#include "app/lesson/TobrikHolder.h"
#include "app/media/SonelVoiceManager.h"
#include "app/shell/HintHelper.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Lesson {

using DataManagement::RuntimeDataManager;

namespace {

bool IsModularizedLesson(LessonType type) {
    return type == LessonType::LessonModularized || type == LessonType::ComprehensiveModularized;
}

ResetSceneActivity* ResetActivityOf(const Core::ActivityManager* manager) {
    return manager ? dynamic_cast<ResetSceneActivity*>(manager->CurrentResetActivity()) : nullptr;
}

}  // namespace

SkipCharacterController* SkipCharacterController::Instance() {
    // A fresh world forgets the controller with the scene it lived in.
    static const engine::StaticStateReset reset("TB::QL::Lesson::SkipCharacterController", [] { _instance = nullptr; });
    if (!_instance) {
        auto* go = engine::GameObject::Create(ObjectName);
        _instance = go->AddComponent<SkipCharacterController>();
    }
    return _instance;
}

void SkipCharacterController::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void SkipCharacterController::RegisterButtonSetupCallback(std::function<void(const std::string&)> setupTextCallback,
                                                          std::function<void(bool)> toggleVisualCallback) {
    // Nothing sent earlier is replayed, so the button has to register before
    // HandleLessonInitialize to receive the first text and visibility. Either callback may be
    // empty, as both are tested before use.
    _setupTextCallback = std::move(setupTextCallback);
    _toggleVisualCallback = std::move(toggleVisualCallback);
}

// --- the button -------------------------------------------------------------------------------

void SkipCharacterController::ToggleSkipButtonVisual(bool on) {
    CancelDelayedToggle();
    bool allowed = false;
    if (_isModularizedReview) {
        allowed = RuntimeDataManager::CanSkipLessonReview();
    } else {
        const auto* settings = RuntimeDataManager::GameSettings();
        // Setting 1, also taken when there are no settings, allows a skip only for a learnt
        // character; 2 allows it whatever the character; other values forbid it.
        const int setting = settings ? settings->GetItem(DataManagement::QLGameSettings::SkipCharacterKey, 1) : 1;
        if (setting == 1) {
            const auto* characters = RuntimeDataManager::CurrentCharactersData();
            allowed = characters && characters->IsLearned(_characterId);
        } else {
            allowed = setting == 2;
        }
    }
    // EditorDirectRunMode overrides the permission, load type and lesson kind, but not a request
    // to hide. Otherwise all three have to agree, so a character review shows no button even with
    // setting 2.
    const bool shown = on && (RuntimeDataManager::EditorDirectRunMode ||
                              (_loadType != SectorLoadType::CharacterReview && allowed &&
                               !LessonTypes::IsPracticeOrChallengeLesson(_lessonType)));
    if (_toggleVisualCallback) _toggleVisualCallback(shown);
}

void SkipCharacterController::ToggleSkipButtonVisualDelay(bool on, float seconds) {
    CancelDelayedToggle();
    if (seconds <= 0) {
        ToggleSkipButtonVisual(on);
        return;
    }
    // The lambda captures nothing and takes its values as parameters: those are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the end of this
    // statement, before the wait is over.
    _toggleVisualCoroutine = StartCoroutine([](SkipCharacterController* self, bool show, float wait) -> engine::Routine {
        co_await engine::WaitForSeconds(wait);
        // Cleared before the call because ToggleSkipButtonVisual cancels a pending toggle, and
        // would otherwise stop the very coroutine it is running in.
        self->_toggleVisualCoroutine = {};
        self->ToggleSkipButtonVisual(show);
    }(this, on, seconds));
}

void SkipCharacterController::CancelDelayedToggle() {
    if (_toggleVisualCoroutine) StopCoroutine(_toggleVisualCoroutine);
    _toggleVisualCoroutine = {};
}

void SkipCharacterController::SetupText(const std::string& text) {
    if (_setupTextCallback) _setupTextCallback(text);
}

// --- the lesson -------------------------------------------------------------------------------

void SkipCharacterController::HandleLessonInitialize(LessonType lessonType, int lessonIndex, int lessonId,
                                                     SectorLoadType loadType, int sectorCount, bool isResume,
                                                     bool isContinueStudy, std::vector<int32_t> continueStudyCharacters) {
    _lessonType = lessonType;
    _lessonIndex = lessonIndex;
    _lessonId = lessonId;
    _loadType = loadType;
    _sectorCount = sectorCount;
    _isResume = isResume;
    _isContinueStudy = isContinueStudy;
    _continueStudyCharacters = std::move(continueStudyCharacters);
    _isSingleCharacterLesson = LessonTypes::IsSingleCharacterLesson(lessonType, lessonIndex);
    // Nothing of an earlier lesson's run carries over.
    _sectorIndex = 0;
    _isAdvanceLesson = _isModularizedReview = _useCommonEnd = _inSkipCharacter = false;
    _hasEndingHolder = _hasRewardHolder = false;
    _activityManager = nullptr;

    std::vector<int32_t> characters;
    // A resumed or continued lesson uses its own character list, unless that is empty. With
    // characters 12 and 15 the current id becomes 12; with none from either source it is 0, which
    // OnTapSkipCharacter neither marks learnt nor logs.
    if ((!isResume && !isContinueStudy) || _continueStudyCharacters.empty()) {
        LessonConfigs configs;
        if (LessonConfigsContainer::GetLessonConfigs(lessonId, configs)) characters = configs.MyLessonInfo.CharacterIDArray;
    } else {
        characters = _continueStudyCharacters;
    }
    _characterId = characters.empty() ? 0 : characters.front();

    SetupText(LessonTypes::IsPracticeOrChallengeLesson(lessonType) ? EndStudyText : SkipCharacterText);
    // The toggle reads _lessonType, _loadType, _characterId and _isModularizedReview, so it comes
    // after all of them are set. The lesson kinds under default start hidden and rely on later
    // events to show the button.
    switch (lessonType) {
        case LessonType::Comprehensive: ToggleSkipButtonVisual(_isSingleCharacterLesson); break;
        case LessonType::Lesson: ToggleSkipButtonVisual(true); break;
        default: ToggleSkipButtonVisual(false); break;
    }
}

void SkipCharacterController::HandleSectorLoad(LessonSectorBase* sector) {
    // After a skip, or in a resumed or continued lesson, the steps that would have set up the
    // board, camera and mascots did not run, so they are set here. Otherwise the scene stays as it
    // is.
    if (!sector || !(_inSkipCharacter || _isResume || _isContinueStudy)) return;
    if (const auto* setuper = sector->GetComponentInChildren<LessonCommonStateSetuper>(true))
        ResetCommonAssets(setuper->GetRequiredCommonState());
    if (_useCommonEnd) RecoverEndingHolder(sector);
}

void SkipCharacterController::HandleSectorStarting(LessonSectorBase* sector, int sectorIndex) {
    _isAdvanceLesson = dynamic_cast<LessonAdvanceSector*>(sector) != nullptr;
    _sectorIndex = sectorIndex;
    RecoverScene();
}

void SkipCharacterController::HandleSectorStarted() {
    if (_inSkipCharacter) {
        // The confirmed tap hid the button; it comes back here unless only an ending is left. In a
        // Comprehensive lesson with 5 sectors, index 4 is the last and stays without it.
        const bool lastComprehensive = _lessonType == LessonType::Comprehensive && _sectorIndex + 1 == _sectorCount;
        ToggleSkipButtonVisual(!_useCommonEnd && !lastComprehensive);
    }
    // Cleared last, since HandleSectorFinish and HandleSectorLoad need it while the sectors change
    // over.
    _inSkipCharacter = false;
}

bool SkipCharacterController::HandleSectorFinish(LessonSectorBase* sector, std::vector<SectorLoadData>& list) {
    // Without a skip the earlier decision is returned and the list left alone, so an ending
    // already queued by a skip is not queued a second time when its own sector finishes.
    if (!_inSkipCharacter) return _useCommonEnd;
    TryToSaveEndingHolder(sector);
    if (_useCommonEnd) list.push_back(CommonEndSectorLoadData());
    return _useCommonEnd;
}

void SkipCharacterController::HandleLessonQuit() { engine::Destroy(gameObject()); }

bool SkipCharacterController::SectorShouldHideButton() const {
    return _useCommonEnd || (_lessonType == LessonType::Comprehensive && _sectorIndex + 1 == _sectorCount);
}

// --- sectors and reset activities --------------------------------------------------------------

void SkipCharacterController::HandleCharacterReviewInitialize(const SectorLastCommonState& state) { ResetCommonAssets(state); }
void SkipCharacterController::HandleResetSceneActivityWork(const SectorLastCommonState& state) { ResetCommonAssets(state); }
void SkipCharacterController::HandleResetSceneActivityFinish() { RecoverScene(); }

void SkipCharacterController::RecoverScene() { Core::ActivitySoundManager::ToggleCanPlay(true); }

void SkipCharacterController::PauseScene() {
    // Delayed calls are cancelled first and playing is switched off before StopAll, so that a
    // pending call does not start a sound after the stop. Activity sounds stay off until
    // RecoverScene runs.
    DelayInvoker::CancelAllInvokes();
    SonelVoiceManager::Instance().CancelEvaluation();
    Core::ActivitySoundManager::ToggleCanPlay(false);
    Core::ActivitySoundManager::StopAll();
}

void SkipCharacterController::ResetCommonAssets(const SectorLastCommonState& state) {
    // State fields are optional and an unset one leaves its part untouched. Without LessonUtils
    // only the tap hints are stopped; a holder of another type becomes null and place skips it.
    auto* utils = LessonUtils::Instance();
    auto* tobrik = utils ? dynamic_cast<TobrikHolder*>(utils->TobrikHolder()) : nullptr;
    auto* nubo = utils ? dynamic_cast<TobrikHolder*>(utils->NuboHolder()) : nullptr;
    const auto place = [](TobrikHolder* holder, bool shown) {
        if (holder)
            holder->ChangeAnimalPosition(shown ? TobrikHolder::AnimalPosition::Normal : TobrikHolder::AnimalPosition::Hide,
                                         false, tween::Ease::InOutQuad);
    };
    // The board jumps to where the skipped steps would have left it; a hidden board also sends
    // the mascots away.
    if (state.TeachingBoardShown && utils && utils->TeachingBoard()) {
        if (*state.TeachingBoardShown) {
            utils->TeachingBoard()->SimpleShow();
        } else {
            utils->TeachingBoard()->SimpleHide();
        }
    }
    if (state.TeachingBoardShown && !*state.TeachingBoardShown) {
        place(tobrik, false);
        place(nubo, false);
    }
    if (state.CameraPosition && utils) utils->MoveCamera(*state.CameraPosition, 0, {}, tween::Ease::InOutQuad);
    if (state.DarkMaskShown && utils && utils->Mask()) {
        if (*state.DarkMaskShown)
            utils->Mask()->Show(std::nullopt, std::nullopt, true);
        else
            utils->Mask()->Hide();
    }
    // Mascot flags count only when the board is shown or unset. With the board set to hidden and
    // TeachingTobrikShown true, tobrik still stays away.
    if (!state.TeachingBoardShown || *state.TeachingBoardShown) {
        if (state.TeachingTobrikShown) place(tobrik, *state.TeachingTobrikShown);
        if (state.TeachingNuboShown) place(nubo, *state.TeachingNuboShown);
    }
    Core::HintHelper::StopAllTapHint();
}

// --- the common ending ------------------------------------------------------------------------

bool SkipCharacterController::IsEndingActivity(const Core::IActivity* activity) {
    return dynamic_cast<const EndingActivity*>(activity) != nullptr;
}
bool SkipCharacterController::IsRewardActivity(const Core::IActivity* activity) {
    return dynamic_cast<const RewardActivity*>(activity) != nullptr;
}
bool SkipCharacterController::IsLessonIntro(const Core::IActivity* activity) {
    return dynamic_cast<const LessonIntro*>(activity) != nullptr;
}

void SkipCharacterController::TryToSaveEndingHolder(LessonSectorBase* sector) {
    auto* skipSector = dynamic_cast<ISkipSector*>(sector);
    // The common ending is considered only in the last sector of a Lesson: with 4 sectors, index
    // 3. The sector also has to offer its holders through ISkipSector.
    if (_lessonType != LessonType::Lesson || _sectorCount != _sectorIndex + 1 || !skipSector) {
        _useCommonEnd = false;
        return;
    }
    _hasEndingHolder = skipSector->GetLastHolder(&IsEndingActivity, _endingHolder);
    _hasRewardHolder = skipSector->GetLastHolder(&IsRewardActivity, _rewardHolder);
    // Lesson 1 has an ending sector of its own and does not depend on saved holders; other lessons
    // need both, because RecoverEndingHolder puts them into the shared ending.
    _useCommonEnd = _lessonId == 1 || (_hasEndingHolder && _hasRewardHolder);
}

void SkipCharacterController::RecoverEndingHolder(LessonSectorBase* sector) {
    auto* skipSector = dynamic_cast<ISkipSector*>(sector);
    if (!skipSector) return;
    // A holder that was not found is not handed on as an empty one.
    if (_hasEndingHolder) skipSector->SetLastHolder(&IsEndingActivity, _endingHolder);
    if (_hasRewardHolder) skipSector->SetLastHolder(&IsRewardActivity, _rewardHolder);
}

SectorLoadData SkipCharacterController::CommonEndSectorLoadData() const {
    SectorLoadData data;
    data.Path = _lessonId == 1 ? LessonOneEndingPath : CommonEndingPath;
    data.CharacterArray = {1};
    return data;
}

// --- activity managers ------------------------------------------------------------------------

void SkipCharacterController::HandleActivityManagerStart(Core::ActivityManager* manager,
                                                         std::function<void(Core::IActivity*)> toggleActivitiesCallback,
                                                         std::function<void()> onAllActivitiesFinishCallback) {
    if (!manager) return;
    _characterId = manager->CurrentCharacterId();
    auto* reset = ResetActivityOf(manager);
    // Kept only where SkipAdvanceCharacter can work: it needs the manager's ResetSceneActivity to
    // end the part. Ids from 20000 up are radicals and get no button here.
    if (!_isAdvanceLesson || _characterId >= MinRadicalId || !reset) return;
    _activityManager = manager;
    _toggleActivitiesCallback = std::move(toggleActivitiesCallback);
    _onAllActivitiesFinishCallback = std::move(onAllActivitiesFinishCallback);
    ToggleSkipButtonVisualDelay(true, reset->ShowButtonDelay() + 0.5f);
}

void SkipCharacterController::HandleFindNextActivity(int currentIndex, int totalCount) {
    if (!_isAdvanceLesson) return;
    auto* reset = ResetActivityOf(_activityManager);
    // Hides the button near the end of the part. With 10 activities and a HideButtonActivityCount
    // of 2 the limit is 4, so it goes at index 7, where 3 are left; at index 6 it stays.
    if (reset && totalCount - currentIndex < reset->HideButtonActivityCount() + 2) ToggleSkipButtonVisual(false);
}

void SkipCharacterController::HandleActivityManagerFinish() {
    if (_isAdvanceLesson) ToggleSkipButtonVisual(false);
    // The manager is a raw pointer this class does not own; dropping it with its callbacks keeps a
    // late tap from reaching a finished manager.
    _activityManager = nullptr;
    _toggleActivitiesCallback = nullptr;
    _onAllActivitiesFinishCallback = nullptr;
}

void SkipCharacterController::HandleActivityStart(Core::IActivity* activity) {
    if (IsLessonIntro(activity) || IsEndingActivity(activity) ||
        dynamic_cast<Core::HideSkipCharacterActivity*>(activity))
        ToggleSkipButtonVisual(false);
}

void SkipCharacterController::HandleActivityFinish(Core::IActivity* activity) {
    if (IsLessonIntro(activity) && _isSingleCharacterLesson) ToggleSkipButtonVisual(true);
}

// --- modularized lessons ----------------------------------------------------------------------

void SkipCharacterController::HandleModularizedReviewStart(Core::ActivityManager* manager) {
    if (!RuntimeDataManager::CanSkipLessonReview()) return;
    _activityManager = manager;
    // Set before the delayed toggle, because the flag makes ToggleSkipButtonVisual ask for the
    // review permission instead of the character setting.
    _isModularizedReview = true;
    SetupText(SkipReviewText);
    ToggleSkipButtonVisualDelay(true, 1.0f);
}

void SkipCharacterController::HandleModularizedReviewFinish() {
    _isModularizedReview = false;
    _activityManager = nullptr;
    SetupText(SkipCharacterText);
    ToggleSkipButtonVisual(false);
}

void SkipCharacterController::HandleModularizedMainFlowStart(std::function<void()> skipFlowCallback) {
    _skipFlowCallback = std::move(skipFlowCallback);
}
void SkipCharacterController::HandleModularizedMainFlowFinish() { _skipFlowCallback = nullptr; }
void SkipCharacterController::HandleModularizedSubFlowStarted() { ToggleSkipButtonVisual(true); }
void SkipCharacterController::HandleModularizedSubFlowFinish() {
    ToggleSkipButtonVisual(false);
    RecoverScene();
}

// --- the skip ---------------------------------------------------------------------------------

void SkipCharacterController::OnTapSkipCharacter(bool isConfirm) {
    // The review may end inside the skip; the tap still counts as the review's.
    const bool inReview = _isModularizedReview;
    const int characterId = _characterId;
    if (isConfirm) {
        // Set before the calls below, since ending the sector can lead to HandleSectorFinish,
        // which queues the common ending only while this is true.
        _inSkipCharacter = true;
        ToggleSkipButtonVisual(false);
        PauseScene();
        if (inReview) {
            if (_activityManager) _activityManager->StopActivity();
        } else {
            // Marked learnt before the flow is ended, so code that runs on that ending already
            // finds it marked. A review skip marks nothing.
            if (characterId > 0 && _lesson.MarkCharacterLearned) _lesson.MarkCharacterLearned(characterId, true);
            if (_isSingleCharacterLesson) {
                if (_lesson.BreakCurrentSectorFlow) _lesson.BreakCurrentSectorFlow();
            } else if (_isAdvanceLesson) {
                SkipAdvanceCharacter();
            } else if (IsModularizedLesson(_lessonType)) {
                if (_skipFlowCallback) _skipFlowCallback();
            }
            if (_isResume && characterId > 0)
                QLAnalytics::LogLessonResumeSkip(_lessonId, _continueStudyCharacters, characterId);
        }
    }
    // The first tap is logged as 1 and the confirming one as 2; review taps and an id of 0 are not
    // logged.
    if (!inReview && characterId > 0) QLAnalytics::LogLessonSkip(_lessonId, characterId, true, isConfirm ? 2 : 1);
}

void SkipCharacterController::SkipAdvanceCharacter() {
    Core::ActivityManager* manager = _activityManager;
    auto* reset = ResetActivityOf(manager);
    if (!reset) return;
    manager->SetActivityInterrupted();
    // The callbacks are copied into the lambdas, because HandleActivityManagerFinish may clear the
    // members before the reset activity calls back.
    reset->SetupSkipCallback([toggle = _toggleActivitiesCallback] {
        if (toggle) toggle(nullptr);
    });
    reset->StartActivity([manager, allFinished = _onAllActivitiesFinishCallback](Core::IActivity*) {
        DelayInvoker::Invoke(manager, 0.2f, [allFinished] {
            if (allFinished) allFinished();
        });
    });
}

}  // namespace TB::QL::Lesson
