/*
 * Checks how LessonFlowDataCreator turns a lesson id, a pending character review or a tester
 * object in the scene into the list of sectors to run. The fixture writes a small lesson
 * catalogue, and the tests compare the resulting plans with expected addresses and characters. A
 * review request reaches the creator through a static field and the tester through the scene; the
 * call itself carries just the lesson id and a flag that lets the tester take part. Plans are
 * reduced to plain values first, so that a whole list can be compared and printed at once.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "../data/ProgressFixture.h"
#include "app/lesson/LessonFlowDataCreator.h"
#include "app/lesson/LessonSectorBase.h"
#include "app/lesson/LessonTester.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {
namespace {

using DataManagement::LessonData;
using DataManagement::RuntimeDataManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A sector that does nothing. The tests need only its presence in the scene and the name of its
// game object.
class SceneSector : public LessonSectorBase {
public:
    void PreInitialize(const SectorRunData&) override {}
    // The co_return turns the empty body into a coroutine that ends at once; without it the
    // function would return no Routine.
    engine::Routine DoInstantiate() override { co_return; }
    engine::Routine Initialize() override { co_return; }
    void StartSector(FinishCallback, CharacterFinishCallback) override {}
    void Clear() override {}
    void GetCurrentActivityInfo(std::string&, std::string&, int&) override {}
};

// One sector as the plan names it: its address (or "@" and the scene object's name) and
// characters.
struct PlannedSector {
    std::string path;
    std::vector<int32_t> characters;
    // The defaulted comparison covers the address and the characters in order, so [1, 2] and [2,
    // 1] are different plans.
    friend bool operator==(const PlannedSector&, const PlannedSector&) = default;
    // Lets a failed comparison print readable plans: address a with characters 1 and 2 prints as
    // "a [1 2 ]".
    friend std::ostream& operator<<(std::ostream& out, const PlannedSector& s) {
        out << s.path << " [";
        for (const int id : s.characters) out << id << " ";
        return out << "]";
    }
};

// Reduces the creator's entries to comparable values, and checks on the way that none of them
// carries a review index, so it suits ordinary plans but not review flows.
std::vector<PlannedSector> Sectors(const std::vector<SectorLoadData>& list) {
    std::vector<PlannedSector> sectors;
    for (const auto& entry : list) {
        EXPECT_FALSE(entry.ReviewCharacterIndex.has_value()) << entry.Path;
        // An entry that refers to a scene object is named by that object, otherwise by its
        // address. The "@" keeps the two kinds from matching each other by accident.
        sectors.push_back({entry.Reference ? "@" + entry.Reference->gameObject()->name() : entry.Path,
                           entry.CharacterArray});
    }
    return sectors;
}

// Both ends are included: Range(11, 14) gives 11, 12, 13, 14. A start above the end gives an empty
// list.
std::vector<int32_t> Range(int32_t from, int32_t to) {
    std::vector<int32_t> ids;
    for (int32_t id = from; id <= to; ++id) ids.push_back(id);
    return ids;
}

// Phase1: 1 Lesson 1 [1..5], 2 Practice 1 [1..5, 1], 3 Practice 2 [1..12], 4 Comprehensive 18
// [11..14], 5 Comprehensive 19 [15..18], 6 LessonAdvance 1 [6, 7]; Phase2: 7 Lesson 7 [21..27],
// 8 Comprehensive 20 [51, 52]; Phase3: 9 LessonModularized 1 [31..33], 10 ComprehensiveModularized
// 1 [41, 42], 11 Challenge 1 [1, 2].
class LessonFlowDataCreatorTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        LessonConfigsContainer catalogue;
        auto add = [&](LessonType type, int index, std::vector<int32_t> characters) {
            // Ids follow the order of the add calls, starting at 1. Inserting a lesson in the
            // middle would shift the later ids, and with them the phase table and the ids the
            // tests ask for.
            const int id = static_cast<int>(catalogue.lessonConfigs.size()) + 1;
            catalogue.lessonConfigs.emplace_back(id, LessonInfo{type, index, std::move(characters), ""},
                                                 std::vector<LessonConfigsAction>{}, 1, std::vector<LessonConfigsTask>{}, 0);
        };
        std::vector<int32_t> practice = Range(1, 5);
        // Makes the list [1, 2, 3, 4, 5, 1], so that the plan for this lesson shows how a repeated
        // character is treated.
        practice.push_back(1);
        add(LessonType::Lesson, 1, Range(1, 5));
        add(LessonType::Practice, 1, practice);
        add(LessonType::Practice, 2, Range(1, 12));
        add(LessonType::Comprehensive, 18, Range(11, 14));
        add(LessonType::Comprehensive, 19, Range(15, 18));
        add(LessonType::LessonAdvance, 1, {6, 7});
        add(LessonType::Lesson, 7, Range(21, 27));
        add(LessonType::Comprehensive, 20, {51, 52});
        add(LessonType::LessonModularized, 1, Range(31, 33));
        add(LessonType::ComprehensiveModularized, 1, {41, 42});
        add(LessonType::Challenge, 1, {1, 2});
        // The first two numbers of each phase are its first lesson id and its number of lessons: 1
        // and 6 cover lessons 1 to 6, 7 and 2 cover 7 and 8, 9 and 3 cover 9 to 11. They must stay
        // in step with the add calls above.
        catalogue.phaseConfigs = {{LessonPhase::Phase1, 1, 6, 1, 3}, {LessonPhase::Phase2, 7, 2, 7, 1},
                                  {LessonPhase::Phase3, 9, 3, 9, 1}};
        WriteResource("Lesson/LessonConfigs.json", engine::Json::ToJson(catalogue));
        child = NewChild();
    }

    // Constructed with the fixture, before SetUp writes the catalogue, so the tests rely on the
    // creator not needing the catalogue until it is called.
    LessonFlowDataCreator creator;
    std::shared_ptr<DataManagement::StorageData> child;
};

TEST_F(LessonFlowDataCreatorTest, EveryLessonTypeAndPhaseHasItsSectorPlan) {
    const std::string root = "Lesson/LessonSectors/";
    // Builds the expected plan of a practice lesson: an intro, the numbered games and an ending.
    // The intro and ending take all the lesson's distinct characters, while each game takes one
    // group. The modulus reuses groups when there are fewer of them than games: with the single
    // group of Practice 1, game 6 gets index 5 % 1 = 0, while the seven groups of Practice 2 are
    // used once each.
    auto practiceGames = [&](int index, int games, const std::vector<std::vector<int32_t>>& groups) {
        const std::string practice = "Practice_" + std::to_string(index);
        std::vector<PlannedSector> plan{{root + "Practice/General/Practice_Intro", Range(1, index == 1 ? 5 : 12)}};
        for (int g = 1; g <= games; ++g)
            plan.push_back({root + "Practice/" + practice + "/" + practice + "-" + std::to_string(g),
                            groups[static_cast<std::size_t>(g - 1) % groups.size()]});
        plan.push_back({root + "Practice/" + practice + "/Practice_Ending", Range(1, index == 1 ? 5 : 12)});
        return plan;
    };
    const struct {
        int lessonId;
        LessonType type;
        int index;
        std::vector<PlannedSector> plan;
    } cases[] = {
        {1, LessonType::Lesson, 1,
         {{root + "Lesson/Lesson_1/Lesson_1-1", {1}}, {root + "Lesson/Lesson_1/Lesson_1-2", {2}},
          {root + "Lesson/Lesson_1/Lesson_1-3", {3}}, {root + "Lesson/Lesson_1/Lesson_1-4", {4}},
          {root + "Lesson/Lesson_1/Lesson_1-5", {5}}}},
        // The repeated character is dropped before the groups of five are cut.
        {2, LessonType::Practice, 1, practiceGames(1, 6, {Range(1, 5)})},
        // Twelve characters: game 3 wraps round to the start.
        {3, LessonType::Practice, 2,
         practiceGames(2, 7, {Range(1, 5), Range(6, 10), {11, 12, 1, 2, 3}, {4, 5, 6, 7, 8}, {9, 10, 11, 12, 1},
                              {2, 3, 4, 5, 6}, {7, 8, 9, 10, 11}})},
        {4, LessonType::Comprehensive, 18,
         {{root + "Comprehensive/Comprehensive_18/Comprehensive_18-1", {11}},
          {root + "Comprehensive/Comprehensive_18/Comprehensive_18-2", {12}},
          {root + "Comprehensive/Comprehensive_18/Comprehensive_18-3", {13}},
          {root + "Comprehensive/Comprehensive_18/Comprehensive_18-4", {14}}}},
        {5, LessonType::Comprehensive, 19,
         {{root + "Comprehensive/Comprehensive_19/Comprehensive_19-1", Range(15, 18)},
          {root + "Comprehensive/Comprehensive_19/Comprehensive_19-2", Range(15, 18)}}},
        {6, LessonType::LessonAdvance, 1,
         {{root + "LessonAdvance/LessonAdvance_1/LessonAdvance_1-1", {6}},
          {root + "LessonAdvance/LessonAdvance_1/LessonAdvance_1-2", {7}}}},
        {7, LessonType::Lesson, 7, {{root + "Lesson/Lesson_7/Lesson_7", Range(21, 27)}}},
        // Comprehensive lessons keep their own rules in every phase.
        {8, LessonType::Comprehensive, 20,
         {{root + "Comprehensive/Comprehensive_20/Comprehensive_20-1", {51, 52}},
          {root + "Comprehensive/Comprehensive_20/Comprehensive_20-2", {51, 52}}}},
        {9, LessonType::LessonModularized, 1,
         {{root + "LessonModularized/General/LessonModularizedSector", Range(31, 33)}}},
        {10, LessonType::ComprehensiveModularized, 1,
         {{root + "ComprehensiveModularized/General/ComprehensiveModularizedSector", {41, 42}}}},
        {11, LessonType::Challenge, 1, {{root + "Challenge/General/Challenge", {1, 2}}}},
    };
    // All cases run against the same creator, and the trace names the lesson in a failure, since
    // the checks are shared.
    for (const auto& c : cases) {
        SCOPED_TRACE("lesson " + std::to_string(c.lessonId));
        const LessonFlowData flow = creator.DecideLessonFlowData(c.lessonId, false);
        EXPECT_EQ(flow.Type, SectorLoadType::Path);
        EXPECT_EQ(flow.LessonId, c.lessonId);
        EXPECT_EQ(flow.LessonType, c.type);
        EXPECT_EQ(flow.LessonIndex, c.index);
        EXPECT_TRUE(flow.IsFirstTime);
        EXPECT_EQ(Sectors(flow.SectorDataList), c.plan);
        // The remote-content side asks the same addresses sector by sector.
        for (std::size_t n = 0; n < c.plan.size(); ++n) {
            // Sector numbers start at 1, hence n + 1. They count the whole plan, not just the
            // games: in Practice 1, sector 1 is the intro, sectors 2 to 7 are games 1 to 6 and
            // sector 8 is the ending.
            EXPECT_EQ(creator.GetLessonSectorPrefabPath(c.type, c.index, static_cast<int>(n) + 1), c.plan[n].path);
        }
    }
    EXPECT_THAT(creator.DecideLessonFlowData(99, false).SectorDataList, IsEmpty()) << "a lesson the catalogue lacks";
}

TEST_F(LessonFlowDataCreatorTest, ALearnedLessonIsNoLongerAFirstTime) {
    // Only lesson 1 is marked as learned; lesson 6 then shows that the flag is kept per lesson.
    child->Lesson->UpdateLessonState(1, LessonData::Type::Learn, true);
    EXPECT_FALSE(creator.DecideLessonFlowData(1, false).IsFirstTime);
    EXPECT_TRUE(creator.DecideLessonFlowData(6, false).IsFirstTime);
}

// The reviewed character decides the lesson, not the id passed in, which stays 1 throughout.
// Character 7 is also in Practice 2, yet its review runs LessonAdvance 1. Where a sector teaches
// one character, the list holds just that one; where a sector takes the whole group, the other
// slots are zero and the character keeps its place. In Lesson 7, which starts at 21, character 23
// has position 23 - 21 = 2 and gives {0, 0, 23, 0, 0}.
TEST_F(LessonFlowDataCreatorTest, AReviewRunsTheReviewedCharactersPartOfItsLesson) {
    const std::string root = "Lesson/LessonSectors/";
    const struct {
        int character;
        LessonType type;
        int index;
        std::string path;
        std::vector<int32_t> characters;
        int position;
    } cases[] = {
        {3, LessonType::Lesson, 1, root + "Lesson/Lesson_1/Lesson_1-3", {3}, 2},
        {7, LessonType::LessonAdvance, 1, root + "LessonAdvance/LessonAdvance_1/LessonAdvance_1-2", {7}, 1},
        {23, LessonType::Lesson, 7, root + "Lesson/Lesson_7/Lesson_7", {0, 0, 23, 0, 0}, 2},
        {21, LessonType::Lesson, 7, root + "Lesson/Lesson_7/Lesson_7", {21, 0, 0, 0, 0}, 0},
        // Beyond the template's five slots the reviewed character keeps its own slot.
        {26, LessonType::Lesson, 7, root + "Lesson/Lesson_7/Lesson_7", {0, 0, 0, 0, 0, 26}, 5},
        {27, LessonType::Lesson, 7, root + "Lesson/Lesson_7/Lesson_7", {0, 0, 0, 0, 0, 0, 27}, 6},
        {13, LessonType::Comprehensive, 18, root + "Comprehensive/Comprehensive_18/Comprehensive_18-3", {13}, 2},
        {17, LessonType::Comprehensive, 19, root + "Comprehensive/Comprehensive_19/Comprehensive_19-1", {0, 0, 17, 0}, 2},
        {32, LessonType::LessonModularized, 1,
         "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/LessonModularized/General/"
         "SingleCharacterModularizedSector.prefab",
         {32},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("character " + std::to_string(c.character));
        // The request must be set again for each case, because the call below clears it.
        RuntimeDataManager::ReviewCharacterID = c.character;
        const LessonFlowData flow = creator.DecideLessonFlowData(1, false);
        EXPECT_EQ(flow.Type, SectorLoadType::CharacterReview);
        EXPECT_EQ(flow.LessonType, c.type);
        EXPECT_EQ(flow.LessonIndex, c.index);
        // This check is fatal because the first element is read right after it.
        ASSERT_EQ(flow.SectorDataList.size(), 1u);
        const SectorLoadData& entry = flow.SectorDataList[0];
        EXPECT_EQ(entry.Path, c.path);
        EXPECT_EQ(entry.CharacterArray, c.characters);
        // An empty optional equals no number, so this also proves that the index was set.
        EXPECT_EQ(entry.ReviewCharacterIndex, c.position);
        EXPECT_FALSE(RuntimeDataManager::ReviewCharacterID.has_value()) << "the review request is used up";
    }
    // The same call with the request gone falls back to the plan of the id passed in, here the
    // five sectors of Lesson 1.
    const LessonFlowData next = creator.DecideLessonFlowData(1, false);
    EXPECT_EQ(next.Type, SectorLoadType::Path);
    EXPECT_EQ(next.SectorDataList.size(), 5u) << "without a new request the lesson runs as usual";
}

TEST_F(LessonFlowDataCreatorTest, TheScenesTesterChoosesTheSectorsInTheEditorTestMode) {
    // The creator is not given the tester; creating it in the scene is enough for the calls that
    // pass true.
    auto* tester = engine::GameObject::Create("Tester")->AddComponent<LessonTester>();
    tester->Mode = LessonTestMode::CreateInstance;
    tester->LessonType = LessonType::Lesson;
    tester->LessonIndex = 1;
    // The sector numbers are picked out of free text, here 2 and 4. Characters are dealt out by
    // place in this selection and not by sector number: sector 2 comes first and gets character 1,
    // sector 4 comes second and gets character 2.
    tester->sectorIndex = "sectors 2, 4";
    LessonFlowData flow = creator.DecideLessonFlowData(6, true);
    EXPECT_EQ(flow.Type, SectorLoadType::Path);
    EXPECT_EQ(flow.LessonId, 1) << "the id of the tester's lesson";
    EXPECT_THAT(Sectors(flow.SectorDataList),
                ElementsAre(PlannedSector{"Lesson/LessonSectors/Lesson/Lesson_1/Lesson_1-2", {1}},
                            PlannedSector{"Lesson/LessonSectors/Lesson/Lesson_1/Lesson_1-4", {2}}));
    EXPECT_THAT(Sectors(creator.DecideLessonFlowData(6, false).SectorDataList),
                ElementsAre(PlannedSector{"Lesson/LessonSectors/LessonAdvance/LessonAdvance_1/LessonAdvance_1-1", {6}},
                            PlannedSector{"Lesson/LessonSectors/LessonAdvance/LessonAdvance_1/LessonAdvance_1-2", {7}}))
        << "outside the test mode the tester is ignored";

    tester->LessonType = LessonType::Practice;
    tester->LessonIndex = 2;
    // Three ids compete here: 6 from the call, 3 from the catalogue for Practice 2, and 42 from
    // the tester. The tester's own id wins.
    tester->LessonId = 42;
    EXPECT_EQ(creator.DecideLessonFlowData(6, true).LessonId, 42) << "a practice lesson keeps the asked id";

    // The scene's own sectors, in name order, each with the characters its name gives it.
    for (const char* name : {"LessonSector_1-3", "LessonAdvanceSector_1-2", "LessonSector_1-1"})
        engine::GameObject::Create(name)->AddComponent<SceneSector>();
    // The sectors were created out of name order, so the order expected below shows that the list
    // is sorted. LessonAdvanceSector comes before LessonSector because "A" sorts before "S".
    tester->Mode = LessonTestMode::FindInstance;
    flow = creator.DecideLessonFlowData(6, true);
    EXPECT_EQ(flow.Type, SectorLoadType::Reference);
    // A Lesson sector gets the single character of its sector number, so LessonSector_1-3 gets 3.
    // The LessonAdvance sector gets the characters of its whole lesson, 6 and 7, although its name
    // ends in 2.
    EXPECT_THAT(Sectors(flow.SectorDataList),
                ElementsAre(PlannedSector{"@LessonAdvanceSector_1-2", {6, 7}}, PlannedSector{"@LessonSector_1-1", {1}},
                            PlannedSector{"@LessonSector_1-3", {3}}));
    // Building the plan switches the found objects off, so they do not stay active in the scene
    // before their turn.
    for (const auto& entry : flow.SectorDataList) EXPECT_FALSE(entry.Reference->gameObject()->activeSelf());
    // The tester was set to Practice 2 with id 42 above. The search overwrites its lesson type
    // from the names it reads, and the last in order, LessonSector_1-3, leads to catalogue id 1
    // for the flow.
    EXPECT_EQ(tester->LessonType, LessonType::Lesson) << "the last sector names the lesson";
    EXPECT_EQ(flow.LessonType, LessonType::Lesson);
    EXPECT_EQ(flow.LessonId, 1);

    // A name without numbers falls back to the first sector of Lesson 1, hence character 1. A
    // lesson number without a sector number, as in the next check, gives all the characters of
    // that lesson.
    EXPECT_EQ(LessonTester::GetLessonInfoByName("Sector").CharacterIDArray, std::vector<int32_t>{1});
    EXPECT_EQ(LessonTester::GetLessonInfoByName("ComprehensiveSector_19").CharacterIDArray, Range(15, 18));

    // The plan is empty in this mode although the tester and the three sectors are still in the
    // scene, and the id 6 passed in is not used as a fallback.
    tester->Mode = LessonTestMode::DoNothing;
    EXPECT_THAT(creator.DecideLessonFlowData(6, true).SectorDataList, IsEmpty());
}

}  // namespace
}  // namespace TB::QL::Lesson
