#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/data/CharactersData.h"

namespace TB::QL {

// The figures and rules behind the study center's pages, read from the active child's data and
// the lesson catalogue, apart from their screens. Main thread only.
namespace StudyCenterData {

// The whole character set the learnt share is taken of.
constexpr int AllCharacterCount = 1213;

struct ReportFigures {
    int learnt = 0;
    int mastered = 0;
    int days = 0;
    double share = 0.0;
    // The lesson the lesson block shows, titled from a report (`fromReport`) or from the lesson.
    std::optional<int> lessonId;
    bool fromReport = false;
    // The characters the block shows: distinct, non-radical, in order.
    std::vector<int> characters;
};

// Nothing when the child has no character data or no lesson reports.
std::optional<ReportFigures> ComputeReport();
// "12.5%": the share times 100 with one decimal.
std::string FormatShare(double share);
// The lesson block's title: "第N关", "拓展关N", "练习关"/"练习课", "挑战关" or "课程".
std::string LessonTitle(int lessonId, bool fromReport);
// The band marker under "Grids" a character card shows.
const char* BandMarker(DataManagement::ProficiencyValue::Type type);

// The rest-time window's choice labels by index 0..3; an index outside gives an empty text.
enum class FreezeRow { NoonStart, NoonEnd, NightStart, NightEnd };
std::string FreezeLabel(FreezeRow row, int index);
// The last noon start allowed for a noon end, and the first noon end allowed for a noon start.
int GetLegalNoonStartLabelEndIndex(int noonEndIndex);
int GetLegalNoonEndLabelStartIndex(int noonStartIndex);

// Lesson ids in rows of two: every lesson but practice, challenge and empty ones.
std::vector<std::vector<int>> StartPointRows();
// The progress lesson, or the one before it while that is a practice or challenge lesson.
int GetLessonProgressId();
// Moves the child's progress to start at `lessonId`: the lessons before it count as learnt and
// the ones after it are no longer unlocked. False when the lesson or the child's data is missing.
bool ChangeLessonProgress(int lessonId);

// A chapter's characters: its lessons' ids in order, first occurrences, radicals left out.
std::vector<int> ChapterCharacters(int chapter);
// The chapters of a learning phase (0..2), in order: StartID / 7 + 1 on, LessonCount / 7 of them.
std::vector<int> PhaseChapters(int phase);
// The lesson whose content stands for a chapter's: its seventh.
constexpr int ChapterLesson(int chapter) { return 7 * chapter; }

}  // namespace StudyCenterData

}  // namespace TB::QL
