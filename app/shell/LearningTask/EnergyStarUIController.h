#pragma once

#include <vector>

#include "app/data/LessonFlowData.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL::LearningTask {

class GradeReadEnergyStarBoard;
class LessonEnergyStarBoard;

// Decides at fixed points of a lesson whether an energy-star board is due, for which characters,
// and plays it; also owns the page counter of book reading. The routines run on one of the
// caller's scene objects and end when their board has finished, or at once when none is due.
// Nothing here changes progress: the lesson marks characters learnt and tells the controller
// which one it marked last. Main thread only.
class EnergyStarUIController {
public:
    static constexpr const char* GradeReadEnergyStarBoardPath = "GradeReadEnergyStarBoard";
    static constexpr const char* LessonEnergyStarBoardPath = "LessonEnergyStarBoard";

    static EnergyStarUIController& Instance();

    // The character the lesson last marked as newly learnt (0: none); a board for it resets it.
    int LastMarkedCharacterId = 0;

    // Before each sector: the characters learnt in the sector before it.
    engine::Routine TryToShowLessonEnergyStarBoard(LessonFlowData flowData, int currentSectorIndex, bool isFirstSector);
    // The lesson's ending: its last character.
    engine::Routine TryToShowLessonEnergyStarBoard();
    // A finished character of a lesson-advance, comprehensive or modularized lesson.
    engine::Routine TryToShowLessonEnergyStarBoard(int characterId);
    // A radical's second-pass writing in a lesson-advance sector.
    engine::Routine TryToShowLessonEnergyStarBoardInLessonAdvanceComprehensive(int characterId);
    // Character 5 of the first lesson.
    engine::Routine TryToShowLessonEnergyStarBoardOnLessonOneFinish();

    // Shows or hides the page counter, made on first use.
    void ToggleGradeReadEnergyStarBoard(bool enable);
    // Shows it only while the lesson's book task is open; hides it otherwise.
    void TryToggleGradeReadEnergyStarBoard(bool enable);
    static bool CanShowGradeReadEnergyStarBoard();
    void InitializeGradeReadEnergyStarBoard(int totalPageCount);
    // Moves the counter on to the page when it is further than the pages already shown.
    void TryToSetNewEnergy(int currentPage);

    LessonEnergyStarBoard* LessonBoard() const { return _lessonBoard.get(); }
    GradeReadEnergyStarBoard* GradeReadBoard() const { return _gradeReadBoard.get(); }

private:
    // Plays one board and waits for it; `resetMarked` clears LastMarkedCharacterId afterwards.
    engine::Routine ShowBoard(int lessonId, std::vector<int> characters, bool resetMarked);

    engine::Ref<GradeReadEnergyStarBoard> _gradeReadBoard;
    engine::Ref<LessonEnergyStarBoard> _lessonBoard;
};

}  // namespace TB::QL::LearningTask
