/*
 * Prepares the view of one chosen radical and plays it in two parts. Initialize resolves the
 * radical, sets up its sounds, its own activities and the main flow, and then reports that it is
 * ready. DoStart, which relies on that set-up, stores the callbacks and runs the own activities;
 * OnOwnActivitiesDone follows with the main flow, and OnFlowEnd reports the radical and calls the
 * stored callback.
 */
#include "app/lesson/modularized/ComprehensiveRadicalView.h"

#include <stdexcept>

#include "TBFramework/common/SoundList.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/data/CharacterDictionary.h"
#include "app/lesson/ILessonSetup.h"
#include "app/lesson/activities/ICharacterActivity.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/shell/LearningTask/GradeReadEnergyStarBoard.h"
#include "app/shell/LearningTask/LessonEnergyStarBoard.h"
#include "app/shell/LearningTask/EnergyStarUIController.h"
#include "app/utils/CoroutineTaskHelper.h"

namespace TB::QL::Lesson::Modularized {

namespace {

constexpr int StandardPoolSize = 5;

// Texts without a dictionary entry are dropped, so positions need not match the input: three texts
// with an unknown second one give two characters.
std::vector<const Character*> Look(const std::vector<std::string>& texts) {
    std::vector<const Character*> found;
    for (const auto& text : texts)
        if (const Character* character = CharacterDictionary::FindCharacter(text, false)) found.push_back(character);
    return found;
}

}  // namespace

// The reference parameters are read before the first co_await, and new reads belong there too: a
// suspended coroutine keeps just the reference, and the sounds vector is a local of the sector's
// method.
engine::Task<void> ComprehensiveRadicalView::Initialize(int lessonId, LessonUtils* utils, const RadicalModularizedExcelData& excelData,
                                                        const RadicalModularizedAssetsData& assetsData,
                                                        const std::vector<std::string>& radicalSounds, Callback finishCallback) {
    _radicalCharacter = CharacterDictionary::FindCharacter(excelData.RadicalName, true);
    // The exception ends up in the returned task, where the sector's completion handler finds it
    // and passes over this radical.
    if (!_radicalCharacter) throw std::runtime_error("the radical " + excelData.RadicalName + " is not in the character dictionary");
    const int radicalId = _radicalCharacter->ID;
    auto correct = Look(excelData.CorrectItems);
    auto wrong = Look(excelData.JamItems);
    if (_utilsHolder) _utilsHolder->SetUtils(utils);
    if (_soundPlayer) {
        Core::ActivitySoundManager::AddSoundPlayer(_soundPlayer);
        // The lists are created under the player first, so that the loop below finds them among
        // its children and initialises them with the others.
        for (const auto& sound : radicalSounds) TBCommon::SoundList::CreateFrom(_soundPlayer->transform(), sound);
        _soundPlayer->Initialize();
        for (auto* list : _soundPlayer->GetComponentsInChildren<TBCommon::SoundList>(true)) list->Initialize(StandardPoolSize);
    }
    if (!_flowController) throw std::runtime_error("the radical template has no flow controller");
    _flowController->DoPreInitialize(lessonId, utils);
    // Requested here but awaited after the own activities are initialised, so the two can overlap;
    // InitializeMainFlow comes after that wait.
    engine::Task<void> mainFlow = _flowController->InstantiateMainFlow(radicalId);
    if (_radicalAttachSetuper) _radicalAttachSetuper->Setup(_radicalCharacter, assetsData.Teaching, correct, wrong);
    if (_teaching && !assetsData.TeachingModule.empty()) _teaching->Setup(assetsData.TeachingModule);
    if (_activityManager) {
        _activityManager->FindActivities();
        for (auto* component : _activityManager->GetComponentsInChildren<engine::Component>(true))
            if (auto* setup = dynamic_cast<ILessonSetup*>(component)) setup->Setup(radicalId);
        for (auto* activity : _activityManager->ActivityList()) {
            if (auto* characterActivity = dynamic_cast<ICharacterActivity*>(activity)) {
                characterActivity->SetCharacter(*_radicalCharacter);
                characterActivity->SetUtils(_utilsHolder);
            }
        }
    }
    // These components are linked explicitly and get ForceSetup, unlike those found under the
    // activity manager, which get Setup. Both happen before InitializeActivities.
    for (auto* component : _lessonSetups)
        if (auto* setup = dynamic_cast<ILessonSetup*>(component)) setup->ForceSetup(radicalId);
    if (_activityManager) co_await ::Utils::CoroutineTaskHelper::StartCoroutineAsync(this, _activityManager->InitializeActivities(radicalId));
    co_await mainFlow;
    co_await _flowController->InitializeMainFlow();
    SVGCharacter::SVGCharacterCreator::DispatchAwake(gameObject());
    for (auto* asset : _hideAssets)
        if (asset) asset->SetActive(false);
    LessonActivityLog::Log("ComprehensiveRadicalView", "radical " + _radicalCharacter->CharacterName + " ready");
    // Kept as the last step because the sector opens the view and calls DoStart in response.
    if (finishCallback) finishCallback();
}

void ComprehensiveRadicalView::DoStart(Callback callback, CharacterCallback characterFinishCallback) {
    _callback = std::move(callback);
    _characterFinishCallback = std::move(characterFinishCallback);
    engine::Ref<ComprehensiveRadicalView> self(this);
    auto ownDone = [self] {
        if (self) self->OnOwnActivitiesDone();
    };
    if (_activityManager) {
        _activityManager->BeginActivity(ownDone, nullptr);
    } else {
        ownDone();
    }
}

void ComprehensiveRadicalView::OnOwnActivitiesDone() {
    const int radicalId = _radicalCharacter ? _radicalCharacter->ID : 0;
    LessonActivityLog::Log("ComprehensiveRadicalView", "radical " + std::to_string(radicalId) + " main flow starts");
    // Started as a separate coroutine and not awaited, so the main flow does not wait for the
    // board of stars.
    StartCoroutine(LearningTask::EnergyStarUIController::Instance().TryToShowLessonEnergyStarBoard(radicalId));
    if (!_flowController) {
        // Without a flow controller the end is still reported, which takes the sector back to its
        // board.
        OnFlowEnd();
        return;
    }
    engine::Ref<ComprehensiveRadicalView> self(this);
    _flowController->StartMainFlow([self] {
        if (self) self->OnFlowEnd();
    }, [self](int characterId, bool usedSkip) {
        if (self && self->_characterFinishCallback) self->_characterFinishCallback(characterId, usedSkip);
    });
}

void ComprehensiveRadicalView::OnFlowEnd() {
    // The radical itself is what the comprehensive lesson counts, so it is reported once its
    // sub-characters are done.
    if (_characterFinishCallback && _radicalCharacter) _characterFinishCallback(_radicalCharacter->ID, false);
    // The callback is moved out and the member emptied before the call, so a second arrival here
    // finds nothing to call. The explicit null is needed because a moved-from std::function has an
    // unspecified state.
    if (auto callback = std::move(_callback)) {
        _callback = nullptr;
        callback();
    }
}

void ComprehensiveRadicalView::Clear() {
    // Nulling the pointer keeps a repeated Clear from clearing the flow twice and sends
    // GetCurrentActivityInfo to its fallback.
    if (_flowController) {
        _flowController->ClearMainFlow();
        _flowController = nullptr;
    }
    if (_teaching) {
        _teaching->Clear();
        _teaching = nullptr;
    }
    if (_soundPlayer) Core::ActivitySoundManager::RemoveSoundPlayer(_soundPlayer);
}

void ComprehensiveRadicalView::GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) {
    if (_flowController) {
        _flowController->GetCurrentActivityInfo(activityId, activityType, characterId);
    } else {
        activityId = activityType = "no activity manager";
        characterId = -1;
    }
    // The radical's name goes in front: "mu" with activity "tap" gives "mu-tap", and after Clear
    // "mu-no activity manager".
    activityId = (_radicalCharacter ? _radicalCharacter->CharacterName : std::string()) + "-" + activityId;
}

}  // namespace TB::QL::Lesson::Modularized
