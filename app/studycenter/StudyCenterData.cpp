/*
 * Computes what the study center's pages display and applies a new start point to the child's
 * progress. Data comes in through RuntimeDataManager for the child and LessonConfigsContainer for
 * the catalogue, and leaves as plain values, so nothing here touches a screen. No results are
 * cached: each call reads the data afresh. Missing data gives an empty result, a fallback text or
 * false, and ChangeLessonProgress is the only function here that writes to the child's data.
 */
#include "app/studycenter/StudyCenterData.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app/core/LessonType.h"
#include "app/core/QLDateTime.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/LessonProgressData.h"
#include "app/data/LessonReports.h"
#include "app/data/RuntimeDataManager.h"

namespace TB::QL::StudyCenterData {
namespace {

using DataManagement::RuntimeDataManager;

// Appends to what `into` already holds and checks against it, so repeated calls on one list remove
// duplicates across lessons. With no radicals among them, [5] plus the ids 7, 5, 7 becomes [5, 7].
void AppendDistinctNonRadicals(const std::vector<int32_t>& ids, std::vector<int>& into) {
    for (int id : ids) {
        if (!CharacterDictionary::IsNotRadical(id)) continue;
        if (std::find(into.begin(), into.end(), id) == into.end()) into.push_back(id);
    }
}

std::vector<int> LessonCharacters(int lessonId) {
    std::vector<int> characters;
    LessonInfo info;
    if (LessonConfigsContainer::GetLessonInfo(lessonId, info)) AppendDistinctNonRadicals(info.CharacterIDArray, characters);
    return characters;
}

}  // namespace

// Counts the characters first, then picks the lesson to show: today's newest report, else the
// current lesson, with a detour when that is a practice or challenge lesson.
std::optional<ReportFigures> ComputeReport() {
    const auto* characters = RuntimeDataManager::CurrentCharactersData();
    auto* reports = RuntimeDataManager::LessonReports();
    if (!characters || !reports) return std::nullopt;
    ReportFigures figures;
    for (const auto& record : characters->characterDatas) {
        if (!CharacterDictionary::IsNotRadical(record.characterID)) continue;
        // The two counts overlap: proficiencies 0, 1 and 700 give learnt 2 and mastered 1.
        if (record.proficiency >= 1) ++figures.learnt;
        if (record.proficiency >= 700) ++figures.mastered;
    }
    if (const auto* lessons = RuntimeDataManager::LessonsData()) figures.days = lessons->GetLearningDays(true);
    // The cast prevents integer division, which would give 0 for nearly every child. 300 learnt
    // gives 300 / 1213, about 0.247, shown as "24.7%".
    figures.share = std::clamp(static_cast<double>(figures.learnt) / AllCharacterCount, 0.0, 1.0);

    auto today = reports->GetReports(QLDateTime::UtcNow());
    // Newest first, so front() below is the latest report of the day; reports with equal dates
    // keep their order.
    std::stable_sort(today.begin(), today.end(),
                     [](const auto& a, const auto& b) { return a.generatedDate > b.generatedDate; });
    // A new child has unlocked no lesson yet: its current lesson is the first, as the hub shows.
    const int progress = std::max(1, RuntimeDataManager::ProgressLessonID());
    if (!today.empty()) {
        figures.lessonId = today.front().lessonId;
    } else if (LessonTypes::IsPracticeOrChallengeLesson(LessonConfigsContainer::GetLessonTypeById(progress))) {
        // Here the characters come from the report's session rather than the lesson's
        // configuration, which is why this path returns early.
        if (const auto* usable = reports->GetLatestGeneratedUsableLessonReport()) {
            figures.lessonId = usable->lessonId;
            figures.fromReport = true;
            AppendDistinctNonRadicals(usable->sessionCharacters, figures.characters);
            return figures;
        }
        // With no usable report it steps back one lesson: if lesson 7 is a practice lesson, lesson
        // 6 is shown.
        figures.lessonId = progress - 1;
    } else {
        figures.lessonId = progress;
    }
    // Each path that reaches this line has set lessonId, so it can be dereferenced.
    figures.characters = LessonCharacters(*figures.lessonId);
    return figures;
}

std::string FormatShare(double share) { return fmt::format("{:.1f}%", share * 100.0); }

// `fromReport` changes the wording for practice lessons only. A lesson missing from the catalogue
// gets the same general word as an unmatched type.
std::string LessonTitle(int lessonId, bool fromReport) {
    LessonInfo info;
    if (!LessonConfigsContainer::GetLessonInfo(lessonId, info)) return "课程";
    const LessonType type = info.MyLessonType;
    if (LessonTypes::IsMainLesson(type)) return fmt::format("第{}关", info.LessonIndex);
    if (LessonTypes::IsAnyComprehensiveLesson(type)) return fmt::format("拓展关{}", info.LessonIndex);
    if (type == LessonType::Practice) return fromReport ? "练习关" : "练习课";
    if (type == LessonType::Challenge) return "挑战关";
    return "课程";
}

const char* BandMarker(DataManagement::ProficiencyValue::Type type) {
    using Type = DataManagement::ProficiencyValue::Type;
    switch (type) {
        case Type::WARNING: return "RedGrid";
        case Type::LEARNED: return "WhiteGrid";
        case Type::MASTERED: return "GreenGrid";
        default: return "GrayGrid";
    }
}

// The table's rows follow the order of FreezeRow, whose value is the row index; reordering one
// means reordering the other. NoonEnd with index 2 gives "15:00".
std::string FreezeLabel(FreezeRow row, int index) {
    static const std::array<std::array<const char*, 4>, 4> labels = {{
        {"11:00", "12:00", "13:00", "14:00"},
        {"13:00", "14:00", "15:00", "16:00"},
        {"20:00", "21:00", "22:00", "23:00"},
        {"6:00", "7:00", "8:00", "9:00"},
    }};
    if (index < 0 || index > 3) return {};
    return labels[static_cast<size_t>(row)][static_cast<size_t>(index)];
}

// Keeps the start at least an hour before the end: end index 0 is 13:00, so the last start is
// index 1, 12:00. From end index 2 on, all four starts are allowed.
int GetLegalNoonStartLabelEndIndex(int noonEndIndex) {
    if (noonEndIndex == 0) return 1;
    if (noonEndIndex == 1) return 2;
    return 3;
}

// The mirror of the rule above: start index 3 is 14:00, so the first end is index 2, 15:00. Starts
// 0 and 1 come before every end, so nothing is cut off. A change to the labels must be carried
// into both functions.
int GetLegalNoonEndLabelStartIndex(int noonStartIndex) {
    if (noonStartIndex == 2) return 1;
    if (noonStartIndex == 3) return 2;
    return 0;
}

std::vector<std::vector<int>> StartPointRows() {
    std::vector<std::vector<int>> rows;
    const int count = LessonConfigsContainer::GetAllLessonCount();
    for (int id = 1; id <= count; ++id) {
        const LessonType type = LessonConfigsContainer::GetLessonTypeById(id);
        if (type == LessonType::Practice || type == LessonType::Challenge || type == LessonType::Empty) continue;
        // Skipped lessons leave no hole: if lesson 3 is a practice lesson, the rows are {1, 2} and
        // {4, 5}. The last row may hold a single id.
        if (rows.empty() || rows.back().size() == 2) rows.emplace_back();
        rows.back().push_back(id);
    }
    return rows;
}

int GetLessonProgressId() {
    const int progress = RuntimeDataManager::ProgressLessonID();
    return LessonTypes::IsPracticeOrChallengeLesson(LessonConfigsContainer::GetLessonTypeById(progress)) ? progress - 1
                                                                                                         : progress;
}

bool ChangeLessonProgress(int lessonId) {
    auto* lessons = RuntimeDataManager::LessonsData();
    LessonConfigs configs;
    // The configuration is fetched just to prove that the lesson exists. The data is then
    // overwritten in place, keeping the tutorial flag.
    if (!lessons || !LessonConfigsContainer::GetLessonConfigs(lessonId, configs)) return false;
    *lessons = lessons->CreateNewDataById(lessonId, lessons->IsInTutorial);
    return true;
}

std::vector<int> ChapterCharacters(int chapter) {
    std::vector<int> characters;
    const std::vector<LessonConfigs>* lessons = nullptr;
    if (!LessonConfigsContainer::GetConfigsByChapter(chapter, lessons) || !lessons) return characters;
    for (const auto& lesson : *lessons) AppendDistinctNonRadicals(lesson.MyLessonInfo.CharacterIDArray, characters);
    return characters;
}

std::vector<int> PhaseChapters(int phase) {
    std::vector<int> chapters;
    LessonPhaseConfigs configs;
    // Fewer than seven lessons make no whole chapter, so the list stays empty.
    if (!LessonConfigsContainer::GetPhaseConfigs(static_cast<LessonPhase>(phase), configs) || configs.LessonCount <= 6)
        return chapters;
    // Chapters are runs of seven lessons counted from 1: StartID 71 with 70 lessons gives 71 / 7 +
    // 1 = 11, hence chapters 11 to 20. Lessons beyond the last full seven add no chapter.
    const int first = configs.StartID / 7 + 1;
    for (int c = 0; c < configs.LessonCount / 7; ++c) chapters.push_back(first + c);
    return chapters;
}

}  // namespace TB::QL::StudyCenterData
