/*
 * Checks the lesson catalogue, the questions asked of it together with a child's progress, the
 * audio blocker and the poem story list. The catalogue tests share one catalogue of six lessons
 * written as JSON during set-up, and SetProgress swaps in a child's stored data where a result
 * depends on it. Many expectations concern lookups that find nothing, since these answer in
 * different ways: false, 0, an empty list or a default value. The poem tests write their own asset
 * and follow it through its loading, caching and reset.
 */
#include <gmock/gmock.h>

#include "LearningDataFixture.h"
#include "app/data/ContinueStudyUtility.h"
#include "app/data/InstallationAudioBlocker.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/MiniGameUnlockConfigs.h"
#include "app/data/PoemLessonSelectConfigs.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/Lesson.h"
#include "app/utils/StaticFieldManager.h"
#include "engine/core/GameObject.h"

using namespace TB::QL;
using TaskType = LessonConfigsTask::TaskType;
using ::testing::ElementsAre;

namespace {

// Two chapters: 1 Lesson [1,2], 2 Practice [1,2,3], 3 Lesson [3,4] with tasks Challenge and
// MainLesson, 4 Comprehensive [10001,2]; chapter 2: 5 LessonModularized [5], 6 Challenge [5].
class LessonCatalogueTest : public LearningDataFixture {
protected:
    void SetUp() override {
        LearningDataFixture::SetUp();
        LessonConfigsContainer catalogue;
        auto add = [&](LessonType type, int index, std::vector<int> characters, int chapter,
                       std::vector<LessonConfigsTask> tasks, std::vector<LessonConfigsAction> actions = {}) {
            // The id is the number of lessons already added plus one, so the order of the add
            // calls below fixes the ids 1 to 6 that the tests rely on.
            catalogue.lessonConfigs.emplace_back(static_cast<int>(catalogue.lessonConfigs.size()) + 1,
                                                 LessonInfo{type, index, std::move(characters), "BGM_Lesson"},
                                                 std::move(actions), chapter, std::move(tasks), 0);
        };
        add(LessonType::Lesson, 1, {1, 2}, 1, {{TaskType::MainLesson, ""}},
            {{LessonConfigsAction::ActionType::UnlockMiniGame, "Caterpillar"}});
        add(LessonType::Practice, 1, {1, 2, 3}, 1, {});
        // Unlocks Caterpillar a second time, after lesson 1; the duplicate-unlock error in the
        // mini-game test depends on it.
        add(LessonType::Lesson, 2, {3, 4}, 1, {{TaskType::Challenge, ""}, {TaskType::MainLesson, ""}},
            {{LessonConfigsAction::ActionType::UnlockMiniGame, "Caterpillar"}});
        add(LessonType::Comprehensive, 1, {10001, 2}, 1, {{TaskType::MainLesson, ""}, {TaskType::Review, ""}});
        // Two tasks of the same kind, which make this lesson appear twice in the MainLesson task
        // list.
        add(LessonType::LessonModularized, 3, {5}, 2, {{TaskType::MainLesson, ""}, {TaskType::MainLesson, ""}});
        add(LessonType::Challenge, 1, {5}, 2, {});
        catalogue.phaseConfigs = {{LessonPhase::Phase1, 1, 4, 1, 2}, {LessonPhase::Phase2, 5, 2, 5, 1}};
        WriteResource("Lesson/LessonConfigs.json", engine::Json::ToJson(catalogue));
        MiniGameUnlockConfigs unlocks;
        unlocks.Datas = {{MiniGameType::Surfing, 12}};
        WriteResource("MiniGame/MiniGameConfigs.json", engine::Json::ToJson(unlocks));
    }

    // Replaces the whole stored data, so nothing from an earlier call in the same test remains.
    // Lesson states are raw numbers cast to LessonData::Type, and characters not named have no
    // record at all.
    void SetProgress(int learnedLesson, std::map<int, int> proficiencies, std::map<int, int> lessonStates = {}) {
        using namespace DataManagement;
        auto data = std::make_shared<StorageData>();
        data->Character = std::make_shared<CharactersData>();
        for (const auto& [id, proficiency] : proficiencies) {
            // Character 4 is the one record made with 0 as its last argument. The resume test
            // counts it as learned at a proficiency of only 100.
            data->Character->characterDatas.emplace_back(id, proficiency, false, id == 4 ? 0 : 1);
        }
        data->Lesson = std::make_shared<LessonProgressData>();
        for (const auto& [id, state] : lessonStates) data->Lesson->lessonDatas.emplace_back(id, LessonData::Type(state));
        // Set directly and not worked out from the records, so a test can mark a lesson as learned
        // without giving it a state.
        data->Lesson->latestLearnedLesson = learnedLesson;
        RuntimeDataManager::StorageData = data;
    }
};

TEST_F(LessonCatalogueTest, LessonsByIdAndByTypeAndIndex) {
    LessonConfigs configs;
    EXPECT_EQ(LessonConfigsContainer::GetAllLessonCount(), 6);
    EXPECT_FALSE(LessonConfigsContainer::GetLessonConfigs(0, configs));
    // A failed lookup leaves an id of 0, which no lesson here has.
    EXPECT_EQ(configs.ID, 0);
    EXPECT_FALSE(LessonConfigsContainer::GetLessonConfigs(7, configs));
    EXPECT_TRUE(LessonConfigsContainer::GetLessonConfigs(1, configs));
    EXPECT_EQ(configs.ID, 1);
    EXPECT_TRUE(LessonConfigsContainer::GetLessonConfigs(6, configs));
    EXPECT_EQ(configs.MyLessonInfo.MyLessonType, LessonType::Challenge);
    EXPECT_TRUE(LessonConfigsContainer::GetLessonConfigs(LessonType::Lesson, 2, configs));
    EXPECT_EQ(configs.ID, 3);
    EXPECT_FALSE(LessonConfigsContainer::GetLessonConfigs(LessonType::Lesson, 9, configs));
    LessonInfo info;
    EXPECT_TRUE(LessonConfigsContainer::GetLessonInfo(4, info));
    EXPECT_THAT(info.CharacterIDArray, ElementsAre(10001, 2));
    EXPECT_EQ(LessonConfigsContainer::GetLessonTypeById(2), LessonType::Practice);
    // An unknown id answers Lesson, the same as a real lesson would, so the type alone does not
    // tell whether the id exists.
    EXPECT_EQ(LessonConfigsContainer::GetLessonTypeById(99), LessonType::Lesson);
    // Searches by lesson index, not id: index 3 belongs to the LessonModularized entry, whose id
    // is 5. An index without a lesson gives 0.
    EXPECT_EQ(LessonConfigsContainer::GetMainLessonIdByIndex(3), 5);
    EXPECT_EQ(LessonConfigsContainer::GetMainLessonIdByIndex(9), 0);
    // Comprehensive lesson 4 is in this list, although Lesson::IsMainLesson answers false for that
    // type; the two notions of a main lesson are not interchangeable.
    EXPECT_THAT(LessonConfigsContainer::GetMainLessonIds(), ElementsAre(1, 3, 4, 5));
}

TEST_F(LessonCatalogueTest, PhasesChaptersAndCharacters) {
    LessonPhase phase;
    EXPECT_FALSE(LessonConfigsContainer::GetLessonPhase(0, phase));
    EXPECT_TRUE(LessonConfigsContainer::GetLessonPhase(4, phase));
    EXPECT_EQ(phase, LessonPhase::Phase1);
    EXPECT_TRUE(LessonConfigsContainer::GetLessonPhase(5, phase));
    EXPECT_EQ(phase, LessonPhase::Phase2);
    EXPECT_FALSE(LessonConfigsContainer::GetLessonPhase(7, phase));
    int start = 0, end = 0;
    // Phase 2 holds lessons 5 and 6, both in chapter 2, so start and end are the same chapter. The
    // zeros set before the call show that both are written.
    LessonConfigsContainer::GetChaptersByLessonPhase(LessonPhase::Phase2, start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 2);

    EXPECT_THAT(LessonConfigsContainer::GetChapters(), ElementsAre(1, 2));
    const std::vector<LessonConfigs>* lessons = nullptr;
    ASSERT_TRUE(LessonConfigsContainer::GetConfigsByChapter(1, lessons));
    EXPECT_EQ(lessons->size(), 4u);
    EXPECT_FALSE(LessonConfigsContainer::GetConfigsByChapter(3, lessons));
    int chapter = 0, index = 0, count = 0;
    // Lesson 6 is the second of the two lessons in chapter 2; the index counts from 1.
    EXPECT_TRUE(LessonConfigsContainer::GetIndexInChapterByLessonId(6, chapter, index, count));
    EXPECT_EQ(std::tie(chapter, index, count), std::make_tuple(2, 2, 2));
    EXPECT_FALSE(LessonConfigsContainer::GetIndexInChapterByLessonId(9, chapter, index, count));
    // A miss overwrites the earlier 2, 2, 2 with 1, 1, 7, although chapter 1 has four lessons
    // here. These numbers look usable, so the return value has to be tested.
    EXPECT_EQ(std::tie(chapter, index, count), std::make_tuple(1, 1, 7));

    LessonConfigs configs;
    LessonPhaseConfigs phaseConfigs;
    EXPECT_TRUE(LessonConfigsContainer::GetConfigsByCharacterId(3, configs, phaseConfigs));
    EXPECT_EQ(configs.ID, 3) << "taught first in a practice, then in a main lesson";
    EXPECT_EQ(phaseConfigs.Phase, LessonPhase::Phase1);
    EXPECT_FALSE(LessonConfigsContainer::GetConfigsByCharacterId(77, configs));
    // Characters 1, 2 and 3 occur in more than one lesson of the chapter but are listed once, in
    // ascending order.
    EXPECT_THAT(CharacterDictionary::GetChapterCharacterIds(1), ElementsAre(1, 2, 3, 4, 10001));
    EXPECT_TRUE(CharacterDictionary::GetChapterCharacterIds(5).empty());
}

TEST_F(LessonCatalogueTest, TaskChainsAndMiniGameUnlocks) {
    // One entry per matching task, not per lesson, in catalogue order: lesson 5 has two such tasks
    // and comes twice.
    EXPECT_THAT(LessonConfigsContainer::GetTaskLessonIdList(TaskType::MainLesson), ElementsAre(1, 3, 4, 5, 5));
    // The task decides, not the lesson's type: lesson 3 carries a Challenge task, while lesson 6
    // is of type Challenge but has no tasks.
    EXPECT_THAT(LessonConfigsContainer::GetTaskLessonIdList(TaskType::Challenge), ElementsAre(3));
    EXPECT_THAT(LessonConfigsContainer::GetTaskLessonIdList(TaskType::Review), ElementsAre(4));
    EXPECT_TRUE(LessonConfigsContainer::GetTaskLessonIdList(TaskType::GradeReading).empty());
    // Lessons 1 and 3 both unlock it; the first one counts and the second is reported in the log.
    EXPECT_EQ(LessonConfigsContainer::GetMiniGameUnlockDay("Caterpillar"), 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "the mini-game Caterpillar is unlocked by more than one lesson"));
    EXPECT_EQ(LessonConfigsContainer::GetMiniGameUnlockDay("Surfing"), 0);
    // Comes from the separate mini-game asset, which lists only Surfing. Postman has no entry
    // there and gets the default of 5.
    EXPECT_EQ(LessonConfigsContainer::GetMiniGameUnlockCharacterCount(MiniGameType::Surfing), 12);
    EXPECT_EQ(LessonConfigsContainer::GetMiniGameUnlockCharacterCount(MiniGameType::Postman), 5);
}

TEST_F(LessonCatalogueTest, ALessonIsResumableWhenSomeButNotAllOfItsCharactersAreLearned) {
    EXPECT_FALSE(ContinueStudyUtility::IsLessonNeedResume(3)) << "no child data";
    // Lesson 3 teaches characters 3 and 4, and only 3 has a record, so the lesson is partly
    // learned.
    SetProgress(0, {{3, 500}});
    EXPECT_TRUE(ContinueStudyUtility::IsLessonNeedResume(3));
    SetProgress(0, {{3, 500}, {4, 100}});
    EXPECT_FALSE(ContinueStudyUtility::IsLessonNeedResume(3)) << "all learned";
    SetProgress(3, {{3, 500}});
    EXPECT_FALSE(ContinueStudyUtility::IsLessonNeedResume(3)) << "already learned as a lesson";
    // Lesson 2 has characters 1, 2 and 3 with only the first learned, so it is partly learned too;
    // its type is what rules it out.
    SetProgress(0, {{1, 500}});
    EXPECT_FALSE(ContinueStudyUtility::IsLessonNeedResume(2)) << "a practice is not resumed";
    EXPECT_FALSE(ContinueStudyUtility::IsLessonNeedResume(99));

    // State 30 is Learn and 20 is Review, so lesson 3 has reached Learn and lesson 4 has not.
    SetProgress(0, {{4, 300}}, {{3, 30}, {4, 20}});
    EXPECT_EQ(ContinueStudyUtility::GetContinueStudyCharacterId(3, 4), 4);
    EXPECT_EQ(ContinueStudyUtility::GetContinueStudyCharacterId(4, 2), -1) << "its state has not reached Learn";
    // Lesson 3 includes character 4, the one recorded with a last argument of 0; the characters of
    // lesson 1 have no records.
    EXPECT_TRUE(LessonConfigsContainer::HasCharacterFinishInOldVersion(3));
    EXPECT_FALSE(LessonConfigsContainer::HasCharacterFinishInOldVersion(1));
}

TEST_F(LessonCatalogueTest, LessonTypeTests) {
    EXPECT_TRUE(Lesson::Lesson::IsMainLesson(LessonType::LessonModularized));
    EXPECT_FALSE(Lesson::Lesson::IsMainLesson(LessonType::Comprehensive));
    EXPECT_TRUE(Lesson::Lesson::IsAnyComprehensiveLesson(LessonType::ComprehensiveModularized));
    EXPECT_TRUE(Lesson::Lesson::IsPracticeOrChallengeLesson(LessonType::Challenge));
    EXPECT_FALSE(Lesson::Lesson::IsPracticeOrChallengeLesson(LessonType::Empty));
    // For a comprehensive lesson the answer turns on the number: 18 is the last that counts as
    // single-character. LessonAdvance does not count even at 1.
    EXPECT_TRUE(Lesson::Lesson::IsSingleCharacterLesson(LessonType::Comprehensive, 18));
    EXPECT_FALSE(Lesson::Lesson::IsSingleCharacterLesson(LessonType::Comprehensive, 19));
    EXPECT_FALSE(Lesson::Lesson::IsSingleCharacterLesson(LessonType::LessonAdvance, 1));
}

// Adds nothing to Behaviour; it only gives the blocker a component to hold and lose.
class Cover : public engine::Behaviour {};

// The three adds send a single false: a holder added twice counts once, and a second holder
// changes nothing while the first blocks. Each removal that leaves no holders sends true, even the
// second one, which has nothing left to remove, so a listener must cope with a repeated true.
TEST_F(LessonCatalogueTest, TheAudioBlockerCountsItsHolders) {
    std::vector<bool> toggles;
    auto& blocker = InstallationAudioBlocker::Instance();
    blocker.ToggleAudioEvent.Add([&](bool on) { toggles.push_back(on); });
    auto* popup = engine::GameObject::Create("Popup")->AddComponent<Cover>();
    auto* other = engine::GameObject::Create("Other")->AddComponent<Cover>();
    blocker.AddBlocker(popup);
    blocker.AddBlocker(popup);
    blocker.AddBlocker(other);
    // Destroyed at once and not at the end of the frame, so the holder is already gone when the
    // next removal counts.
    engine::DestroyImmediate(other->gameObject());
    blocker.RemoveBlocker(popup);
    EXPECT_EQ(blocker.Count(), 0) << "a holder that is gone goes too";
    blocker.RemoveBlocker(popup);
    EXPECT_THAT(toggles, ElementsAre(false, true, true));
}

// The poem stories: looked up by level and by global id, 0 where there is none; the static-field
// reset drops the loaded stories, so the next use reads the asset again.
class PoemLessonSelectConfigsTest : public LearningDataFixture {};

TEST_F(PoemLessonSelectConfigsTest, StoriesAreFoundByLevelAndGlobalId) {
    PoemLessonSelectConfigs configs;
    // Level 1 has stories 101 and 102 and level 2 only 201, so the first and last ids of level 1
    // differ. Level 3 and id 999 are left free for the lookups that must give 0.
    configs.AllPoemLessonSelectConfigs = {{101, "s1", 1, 1, "《静夜思》", "李白", "Cover1", 3},
                                          {102, "s2", 2, 1, "《春晓》", "孟浩然", "Cover2", 4},
                                          {201, "s3", 1, 2, "《登鹳雀楼》", "王之涣", "Cover3", 5}};
    WriteResource(std::string(PoemLessonSelectConfigs::AssetPath) + ".json", engine::Json::ToJson(configs));

    const auto level1 = PoemLessonSelectConfigs::GetPoemLessonConfigByLevel(1);
    ASSERT_EQ(level1.size(), 2u);
    EXPECT_EQ(level1[1].GetStoryIndex(), 2);
    EXPECT_EQ(PoemLessonSelectConfigs::GetFirstGlobalIdByLevel(1), 101);
    EXPECT_EQ(PoemLessonSelectConfigs::GetLastGlobalIdByLevel(1), 102);
    EXPECT_EQ(PoemLessonSelectConfigs::GetLevelByGlobalId(201), 2);
    EXPECT_EQ(PoemLessonSelectConfigs::GetNuboFoodIndex(102), 4);
    for (int none : {PoemLessonSelectConfigs::GetFirstGlobalIdByLevel(3), PoemLessonSelectConfigs::GetLastGlobalIdByLevel(3),
                     PoemLessonSelectConfigs::GetLevelByGlobalId(999), PoemLessonSelectConfigs::GetNuboFoodIndex(999)})
        EXPECT_EQ(none, 0);

    EXPECT_TRUE(PoemLessonSelectConfigs::StoryIdDictionary().empty()) << "filled by Initialize only";
    PoemLessonSelectConfigs::Initialize();
    EXPECT_EQ(PoemLessonSelectConfigs::StoryIdDictionary().at(201), "s3");
    EXPECT_EQ(PoemLessonSelectConfigs::StoryNameDictionary().at(101), "《静夜思》");
    // Changes the loaded stories in place, putting a space where each title mark stood, so the
    // name keeps its length in characters.
    PoemLessonSelectConfigs::Instance().DeleteSignal();
    EXPECT_EQ(PoemLessonSelectConfigs::Instance().AllPoemLessonSelectConfigs[0].StoryName, " 静夜思 ");

    // The shorter asset leaves 101 as the last story of level 1. An answer of 102 therefore proves
    // the stories in memory were used, and 101 that the file was read again.
    configs.AllPoemLessonSelectConfigs.resize(1);
    WriteResource(std::string(PoemLessonSelectConfigs::AssetPath) + ".json", engine::Json::ToJson(configs));
    EXPECT_EQ(PoemLessonSelectConfigs::GetLastGlobalIdByLevel(1), 102) << "loaded once";
    ::Utils::StaticFieldManager::DisposeAll();
    EXPECT_EQ(PoemLessonSelectConfigs::GetLastGlobalIdByLevel(1), 101) << "read again after the reset";
}

}  // namespace
