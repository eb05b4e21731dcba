/*
 * Switches a modularized lesson between its main flow and one sub flow at a time. A character
 * chosen on the board pauses the main flow; behind a fade, a copy of the sub flow is made, loaded,
 * initialized and started, and when it ends it is destroyed and the main flow resumes. The current
 * state decides which flow receives a skip and which one reports its activity. Preparation must
 * come first, then loading, initializing and starting the main flow.
 */
#include "app/shell/LearningTask/GradeReadEnergyStarBoard.h"
#include "app/shell/LearningTask/LessonEnergyStarBoard.h"
#include "app/lesson/LessonTobrik.h"
#include "app/lesson/modularized/LessonModularizedFlowController.h"

#include <exception>
#include <memory>

#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/lesson/LessonBackgroundLoader.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/SkipCharacterController.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/activities/LessonTeachingBoardAssets.h"
#include "app/lesson/modularized/LessonModularizedFlow.h"
#include "app/shell/LearningTask/EnergyStarUIController.h"
#include "app/utils/CoroutineTaskHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson::Modularized {

namespace {

constexpr const char* LogHeader = "LessonModularizedSector";


}  // namespace

// Must run before any flow loads, because the type and index stored here are passed to both flows'
// LoadConfigs. The sub flow is switched off since it serves as a template for copies.
void LessonModularizedFlowController::DoPreInitialize(int lessonId, LessonUtils* utils) {
    _myLessonId = lessonId;
    LessonInfo info;
    LessonConfigsContainer::GetLessonInfo(lessonId, info);
    _myLessonType = info.MyLessonType;
    _myLessonIndex = info.LessonIndex;
    _utilsHolder = GetComponentInChildren<LessonUtilsHolder>(true);
    if (_utilsHolder) _utilsHolder->SetUtils(utils);
    if (subFlow) subFlow->Toggle(false);
}

engine::Task<void> LessonModularizedFlowController::InstantiateMainFlow(int characterId) {
    if (!mainFlow) throw std::runtime_error("the modularized lesson has no main flow");
    // The configuration comes first: it sets up the modules that LoadActivities then loads.
    co_await mainFlow->LoadConfigs(_myLessonType, _myLessonIndex, characterId);
    co_await mainFlow->LoadActivities();
}

engine::Task<void> LessonModularizedFlowController::InitializeMainFlow() {
    if (!mainFlow) co_return;
    co_await mainFlow->Initialize(_utilsHolder);
}

// Needs the main flow that InstantiateMainFlow has checked and loaded. The finish callback is kept
// for the end of the main flow, the character callback for the sub flows.
void LessonModularizedFlowController::StartMainFlow(Callback finishCallback, CharacterCallback characterFinishCallback) {
    _finishCallback = std::move(finishCallback);
    _onCharacterFinish = std::move(characterFinishCallback);
    // Set before the skip handler is registered, so that a skip is routed to the main flow from
    // the start.
    _currentState = State::InMainFlow;
    engine::Ref<LessonModularizedFlowController> self(this);
    SkipCharacterController::Instance()->HandleModularizedMainFlowStart([self] {
        if (self) self->TrySkipCurrentFlow();
    });
    LessonActivityLog::Log(LogHeader, "main flow started");
    mainFlow->StartFlow([self] {
        if (self) self->OnMainFlowFinish();
    }, nullptr);
    SendEvent(OnMainFlowStart);
    mainFlow->OnFlowPaused.Add(engine::Bind(this, &LessonModularizedFlowController::OnSubFlowChosen));
}

void LessonModularizedFlowController::OnMainFlowFinish() {
    SkipCharacterController::Instance()->HandleModularizedMainFlowFinish();
    LessonActivityLog::Log(LogHeader, "main flow finished");
    SendEvent(OnMainFlowEnd);
    // The callback is moved out and the field emptied before the call, so it runs once, and a
    // callback that starts the main flow again does not have its new one wiped.
    if (auto callback = std::move(_finishCallback)) {
        _finishCallback = nullptr;
        callback();
    }
}

void LessonModularizedFlowController::TrySkipCurrentFlow() {
    switch (_currentState) {
        case State::InSubFlow:
            if (_subFlowInstance) _subFlowInstance->TrySkip();
            break;
        case State::InMainFlow:
            if (mainFlow) mainFlow->TrySkip();
            break;
        case State::Ready: break;
    }
}

void LessonModularizedFlowController::GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) {
    if (_currentState == State::InSubFlow && _subFlowInstance) {
        _subFlowInstance->GetCurrentActivityInfo(activityId, activityType, characterId);
        // The prefix tells equal activity ids of different flows apart: activity 3 becomes 木-3 in
        // the sub flow of 木 and mainFlow-3 in the main flow.
        activityId = _currentSubFlowCharacter + "-" + activityId;
        return;
    }
    if (mainFlow) {
        mainFlow->GetCurrentActivityInfo(activityId, activityType, characterId);
    } else {
        activityId = activityType = "no activity manager";
        characterId = -1;
    }
    activityId = "mainFlow-" + activityId;
}

void LessonModularizedFlowController::ClearMainFlow() {
    if (mainFlow) mainFlow->Clear();
}

// Searches the lesson's own characters first, so they win over the dictionary. When nothing
// matches, id is 0 and the result is false.
bool LessonModularizedFlowController::GetCharacterIdByName(const std::string& characterName, int& id) const {
    id = 0;
    LessonInfo info;
    LessonConfigsContainer::GetLessonInfo(_myLessonId, info);
    for (const int characterId : info.CharacterIDArray) {
        const Character* character = nullptr;
        if (CharacterDictionary::GetCharacter(characterId, character) && character->CharacterName == characterName) {
            id = characterId;
            return true;
        }
    }
    // A comprehensive lesson counts its radicals; the sub-characters its boards offer are the
    // chapter's, known to the dictionary only.
    if (_myLessonType == LessonType::ComprehensiveModularized) {
        if (const Character* known = CharacterDictionary::FindCharacter(characterName, false)) {
            id = known->ID;
            return true;
        }
    }
    return false;
}

void LessonModularizedFlowController::OnSubFlowChosen(std::string characterName) {
    StartCoroutine(SubFlowChosenRoutine(std::move(characterName)));
}

LessonModularizedFlow* LessonModularizedFlowController::CreateSubFlowInstance() {
    if (!subFlow) return nullptr;
    // The copy goes under the template's parent, and the template stays unplayed for the next
    // character.
    engine::GameObject* copy = engine::Instantiate(subFlow->gameObject(), subFlow->transform()->parent());
    if (!copy) return nullptr;
    // The teaching board assets belong to the copy, so the holder is pointed at them anew for each
    // sub flow, before its modules load.
    if (_utilsHolder)
        if (auto* assets = copy->GetComponentInChildren<LessonTeachingBoardAssets>(true)) _utilsHolder->SetTeachingBoardAssets(assets);
    return copy->GetComponent<LessonModularizedFlow>();
}

engine::Task<void> LessonModularizedFlowController::LoadSubFlow(LessonModularizedFlow* flow, std::string characterName) {
    int id = 0;
    GetCharacterIdByName(characterName, id);
    co_await flow->LoadConfigs(_myLessonType, _myLessonIndex, id);
    co_await flow->LoadActivities();
}

// Runs from the board's choice to the started sub flow. A failure on the way goes to
// AbandonSubFlow, which brings back the main flow and uncovers the screen.
engine::Routine LessonModularizedFlowController::SubFlowChosenRoutine(std::string characterName) {
    // The screen must be covered before the main flow is switched off, or the child would see it
    // vanish.
    co_await TransitionIn(Common::CameraTransitionType::Fade);
    if (mainFlow) mainFlow->Toggle(false);
    _currentSubFlowCharacter = characterName;
    LessonModularizedFlow* clone = CreateSubFlowInstance();
    if (!clone) {
        AbandonSubFlow("the sub flow of " + characterName + " could not be made");
        co_return;
    }
    _subFlowInstance = clone;
    clone->Toggle(true);
    LessonActivityLog::Log(LogHeader, "sub flow of " + characterName + " loading behind the loading screen");

    // Both tasks are created before either is awaited, so that loading proceeds while the loading
    // screen is coming up.
    engine::Task<void> screen = clone->ShowLoadingScreen();
    engine::Task<void> load = LoadSubFlow(clone, characterName);
    co_await ::Utils::CoroutineTaskHelper::AsCoroutine(screen);
    co_await ::Utils::CoroutineTaskHelper::AsCoroutine(load);
    // The sub flow may have gone during the waits; then there is nothing left to initialize. The
    // same check follows the initialization.
    if (!_subFlowInstance) co_return;
    if (load.IsFaulted()) {
        AbandonSubFlow(engine::Debug::Describe(load.Exception()));
        co_return;
    }
    engine::Task<void> initializing = clone->Initialize(_utilsHolder);
    co_await ::Utils::CoroutineTaskHelper::AsCoroutine(initializing);
    if (!_subFlowInstance) co_return;
    if (initializing.IsFaulted()) {
        AbandonSubFlow(engine::Debug::Describe(initializing.Exception()));
        co_return;
    }
    TransitionOut();
    // The state changes only once the sub flow is ready, so until then activity info still comes
    // from the main flow.
    _currentState = State::InSubFlow;
    engine::Ref<LessonModularizedFlowController> self(this);
    clone->StartFlow([self] {
        if (self) self->OnSubFlowFinish();
    }, [self](int characterId, bool skipped) {
        if (self && self->_onCharacterFinish) self->_onCharacterFinish(characterId, skipped);
    });
    SkipCharacterController::Instance()->HandleModularizedSubFlowStarted();
    LessonActivityLog::Log(LogHeader, "sub flow of " + characterName + " started");
    SendEvent(OnSubFlowStart);
}

// Ends the lesson after a sub flow failure by skipping the main flow instead of resuming its
// board. It also serves the case where no instance was made.
void LessonModularizedFlowController::AbandonSubFlow(const std::string& why) {
    engine::Debug::LogError("LessonModularizedSector: the sub flow of " + _currentSubFlowCharacter + " failed (" + why +
                            "); the lesson ends");
    if (_subFlowInstance) {
        _subFlowInstance->Clear();
        engine::Destroy(_subFlowInstance->gameObject());
        _subFlowInstance = {};
    }
    _currentState = State::InMainFlow;
    if (mainFlow) {
        // Switched back on before the skip, because the main flow was turned off when the
        // character was chosen.
        mainFlow->Toggle(true);
        mainFlow->TrySkip();
    }
    TransitionOut();
}

void LessonModularizedFlowController::OnSubFlowFinish() { StartCoroutine(SubFlowFinishRoutine()); }

engine::Routine LessonModularizedFlowController::SubFlowFinishRoutine() {
    // Read now, because the instance is destroyed further down; 0 stands for no instance.
    const int characterId = _subFlowInstance ? _subFlowInstance->MyCharacterID() : 0;
    LessonActivityLog::Log(LogHeader, "on sub flow finish");
    SkipCharacterController::Instance()->HandleModularizedSubFlowFinish();
    SendEvent(OnSubFlowEnd);
    // Started without being awaited, so the star board runs alongside the transition.
    StartCoroutine(LearningTask::EnergyStarUIController::Instance().TryToShowLessonEnergyStarBoard(characterId));
    // Set before the fade, so that a skip during it no longer reaches the finished sub flow.
    _currentState = State::InMainFlow;
    co_await TransitionIn(Common::CameraTransitionType::Fade);
    if (_subFlowInstance) {
        // Cleared and destroyed once the screen is covered, so the removal is not seen.
        _subFlowInstance->Clear();
        engine::Destroy(_subFlowInstance->gameObject());
        _subFlowInstance = {};
    }
    if (mainFlow) {
        mainFlow->Toggle(true);
        // Resumed rather than started again, so the callbacks given to StartFlow stay in force.
        mainFlow->ResumeFlow();
    }
    TransitionOut();
}

// Finishes when the loader reports the screen covered, checking every 0.025 seconds. Without a
// loader it ends at once, and the flows switch with no fade.
engine::Routine LessonModularizedFlowController::TransitionIn(Common::CameraTransitionType type) {
    LessonUtils* utils = _utilsHolder ? _utilsHolder->Utils() : nullptr;
    LessonBackgroundLoader* loader = utils ? utils->BackgroundLoader() : nullptr;
    if (!loader) co_return;
    // Shared with the callback, which may fire after this coroutine has been stopped and its
    // locals are gone.
    auto covered = std::make_shared<bool>(false);
    loader->TransitionIn(type, [covered] { *covered = true; });
    while (!*covered) co_await engine::WaitForSeconds(0.025f);
}

void LessonModularizedFlowController::TransitionOut() {
    LessonUtils* utils = _utilsHolder ? _utilsHolder->Utils() : nullptr;
    if (LessonBackgroundLoader* loader = utils ? utils->BackgroundLoader() : nullptr) loader->TransitionOut();
}

}  // namespace TB::QL::Lesson::Modularized
