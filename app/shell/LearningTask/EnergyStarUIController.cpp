/*
 * Checks whether a celebration is due and returns either a routine that plays it or one that ends
 * at once. The checks run during the call itself, because the public methods are plain functions;
 * ShowBoard is the coroutine that makes the board, starts it and waits on the static
 * IsPlayingPerformance flag. LastMarkedCharacterId links the lesson to these checks and goes back
 * to 0 after a board that was asked to reset it. The page counter is separate: a toggle creates
 * it, and initialisation and page updates act on it afterwards.
 */
#include "app/shell/LearningTask/EnergyStarUIController.h"

#include <algorithm>

#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharacterRedirection.h"
#include "app/data/CharactersData.h"
#include "app/shell/LearningTask/GradeReadEnergyStarBoard.h"
#include "app/shell/LearningTask/LessonEnergyStarBoard.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/shell/LearningTask/LessonTask.h"
#include "app/data/RuntimeDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"

namespace TB::QL::LearningTask {
namespace {

// Filled in by Instance(), so that a reset before the first use finds null and creates nothing.
EnergyStarUIController* instance = nullptr;

const engine::StaticStateReset reset("TB::QL::LearningTask::EnergyStarUIController", [] {
    // Assigning a new value in place clears the marked character and the board references, while
    // references handed out by Instance() stay valid.
    if (instance) *instance = EnergyStarUIController();
});

bool IsLearned(int id) {
    auto* characters = DataManagement::RuntimeDataManager::CurrentCharactersData();
    // Without character data the answer is no, so a radical then still counts as new.
    return characters && characters->IsLearned(id);
}

bool IsRadical(int id) { return !CharacterDictionary::IsNotRadical(id); }

LessonInfo CurrentLesson() {
    LessonInfo info;
    if (!LessonConfigsContainer::GetLessonInfo(DataManagement::RuntimeDataManager::CurrentLessonID(), info)) {
        // The callers compare the type with the kinds they accept, and Empty is none of them, so a
        // lesson without configuration gets no board.
        info.MyLessonType = LessonType::Empty;
    }
    return info;
}

// The character to celebrate for a marked one: its offset character when it has one, then the
// twin of that character when it has one.
std::vector<int> CelebratedCharacters(int markedId) {
    const Character* marked = nullptr;
    // An id the dictionary does not know is celebrated as it is.
    if (!CharacterDictionary::GetCharacter(markedId, marked)) return {markedId};
    const auto& redirection = CharacterRedirection::Instance();
    // The twin is sought for the replacement, not for the marked character. If 12 has the offset
    // character 40 and 40 has the twin 41, the result is 40 and 41; with neither, it is 12 alone.
    if (const Character* offset = redirection.TryToGetNextOffsetCharacter(*marked)) marked = offset;
    std::vector<int> characters{marked->ID};
    if (const Character* twin = redirection.TryToGetNextTwinCharacter(*marked)) characters.push_back(twin->ID);
    return characters;
}

// The co_return makes this a coroutine, giving callers a routine they can await that ends without
// waiting.
engine::Routine Nothing() { co_return; }

}  // namespace

EnergyStarUIController& EnergyStarUIController::Instance() {
    static EnergyStarUIController controller;
    instance = &controller;
    return controller;
}

engine::Routine EnergyStarUIController::ShowBoard(int lessonId, std::vector<int> characters, bool resetMarked) {
    // Raised before the board exists, because the wait at the end lasts as long as the flag is
    // set. The failure path must lower it by hand, or others watching the flag would take a board
    // to be playing.
    LessonEnergyStarBoard::IsPlayingPerformance = true;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(LessonEnergyStarBoardPath);
    engine::GameObject* root = prefab ? prefab->Instantiate(nullptr) : nullptr;
    auto* board = root ? root->GetComponentInChildren<LessonEnergyStarBoard>(true) : nullptr;
    if (!board) {
        engine::Debug::LogError(engine::Format("EnergyStarUIController: the board template {0} is missing.",
                                               LessonEnergyStarBoardPath));
        // The template may have been instantiated yet lack the component; its objects must not
        // stay in the scene.
        if (root) engine::Destroy(root);
        LessonEnergyStarBoard::IsPlayingPerformance = false;
        co_return;
    }
    _lessonBoard = board;
    std::function<void()> finish;
    // Stays an empty function when nothing is to be reset, so the board can receive one without a
    // target.
    if (resetMarked) finish = [this] { LastMarkedCharacterId = 0; };
    board->Initialize({lessonId, std::move(characters)}, std::move(finish));
    engine::WaitWhile playing([] { return LessonEnergyStarBoard::IsPlayingPerformance; });
    co_await playing;
}

engine::Routine EnergyStarUIController::TryToShowLessonEnergyStarBoard(LessonFlowData flowData, int currentSectorIndex,
                                                                      bool isFirstSector) {
    const bool lessonKind = flowData.LessonType == LessonType::Lesson || flowData.LessonType == LessonType::Comprehensive;
    // At sector 3 the characters of sector 2 are examined. Index 0 gives -1, which the range test
    // below rejects before the list is indexed.
    const int previous = currentSectorIndex - 1;
    if (!lessonKind || isFirstSector || LastMarkedCharacterId == 0 || previous < 0 ||
        previous >= static_cast<int>(flowData.SectorDataList.size())) {
        return Nothing();
    }
    const auto& sectorCharacters = flowData.SectorDataList[static_cast<size_t>(previous)].CharacterArray;
    // The search uses the marked id itself; its offset character and twin come in afterwards, for
    // display. The other methods show the id unchanged.
    if (std::find(sectorCharacters.begin(), sectorCharacters.end(), LastMarkedCharacterId) == sectorCharacters.end()) {
        return Nothing();
    }
    return ShowBoard(flowData.LessonId, CelebratedCharacters(LastMarkedCharacterId), true);
}

engine::Routine EnergyStarUIController::TryToShowLessonEnergyStarBoard() {
    const LessonInfo lesson = CurrentLesson();
    // The test for an empty array must stay ahead of back(), which has no valid result without
    // elements.
    if (lesson.MyLessonType != LessonType::Lesson || lesson.CharacterIDArray.empty() || LastMarkedCharacterId == 0 ||
        LastMarkedCharacterId != lesson.CharacterIDArray.back()) {
        return Nothing();
    }
    return ShowBoard(DataManagement::RuntimeDataManager::CurrentLessonID(), {LastMarkedCharacterId}, true);
}

engine::Routine EnergyStarUIController::TryToShowLessonEnergyStarBoard(int characterId) {
    const LessonType type = CurrentLesson().MyLessonType;
    if (type != LessonType::Comprehensive && type != LessonType::LessonAdvance && type != LessonType::LessonModularized &&
        type != LessonType::ComprehensiveModularized) {
        return Nothing();
    }
    // A radical not yet learned becomes the marked character here, whatever was marked before. Any
    // other character must already be the marked one.
    if (IsRadical(characterId)) {
        if (IsLearned(characterId)) return Nothing();
        LastMarkedCharacterId = characterId;
    } else if (characterId == 0 || characterId != LastMarkedCharacterId) {
        return Nothing();
    }
    return ShowBoard(DataManagement::RuntimeDataManager::CurrentLessonID(), {LastMarkedCharacterId}, true);
}

engine::Routine EnergyStarUIController::TryToShowLessonEnergyStarBoardInLessonAdvanceComprehensive(int characterId) {
    if (!IsRadical(characterId) || IsLearned(characterId)) return Nothing();
    // Passing false leaves LastMarkedCharacterId alone, so a character marked earlier can still
    // get its own board.
    return ShowBoard(DataManagement::RuntimeDataManager::CurrentLessonID(), {characterId}, false);
}

engine::Routine EnergyStarUIController::TryToShowLessonEnergyStarBoardOnLessonOneFinish() {
    if (LastMarkedCharacterId != 5) return Nothing();
    return ShowBoard(1, {5}, true);
}

void EnergyStarUIController::ToggleGradeReadEnergyStarBoard(bool enable) {
    // The counter is created even when it is to be hidden, so that it can be initialised and
    // updated before it is shown.
    if (!_gradeReadBoard) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(GradeReadEnergyStarBoardPath);
        engine::GameObject* root = prefab ? prefab->Instantiate(nullptr) : nullptr;
        auto* board = root ? root->GetComponentInChildren<GradeReadEnergyStarBoard>(true) : nullptr;
        if (!board) {
            engine::Debug::LogError(engine::Format("EnergyStarUIController: the board template {0} is missing.",
                                                   GradeReadEnergyStarBoardPath));
            if (root) engine::Destroy(root);
            return;
        }
        _gradeReadBoard = board;
    }
    _gradeReadBoard->gameObject()->SetActive(enable);
}

void EnergyStarUIController::TryToggleGradeReadEnergyStarBoard(bool enable) {
    // With the book task closed, a request to show becomes a request to hide.
    ToggleGradeReadEnergyStarBoard(enable && CanShowGradeReadEnergyStarBoard());
}

bool EnergyStarUIController::CanShowGradeReadEnergyStarBoard() {
    return LessonTask::IsTaskOpen(DataManagement::RuntimeDataManager::CurrentLessonID(), LessonTaskType::Book);
}

void EnergyStarUIController::InitializeGradeReadEnergyStarBoard(int totalPageCount) {
    // One of the toggle methods must have run first; without a counter the page total is dropped,
    // not kept for later.
    if (!_gradeReadBoard) {
        engine::Debug::LogWarning("EnergyStarUIController: the page counter is initialised before it was shown or hidden.");
        return;
    }
    _gradeReadBoard->Initialize(totalPageCount);
}

void EnergyStarUIController::TryToSetNewEnergy(int currentPage) {
    // The counter moves forward only: at 5, pages 3 and 5 change nothing and page 6 is passed on.
    // Without a counter the call does nothing.
    if (_gradeReadBoard && currentPage > _gradeReadBoard->GetCurrentEnergy()) _gradeReadBoard->SetNewEnergy(currentPage);
}

}  // namespace TB::QL::LearningTask
