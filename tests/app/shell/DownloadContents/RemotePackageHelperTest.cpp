/*
 * Writes a small lesson catalogue and a mini-game list as resources, then checks the download
 * addresses derived from them. Most tests look a lesson up by id or pass the id directly, and
 * compare the result with addresses built by the fixture's own helpers. The order of a list is
 * part of the expectation, since shared packs come before the lesson's own. Test mode, the
 * whole-package switch and the current lesson id are static state, so a test sets the ones it
 * relies on before it asks.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/lesson/LessonFlowDataCreator.h"
#include "app/shell/DownloadContents/CardsAccessibilityChecker.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::testing {
namespace {

using Common::RemotePackageHelper;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Prefix of the addresses that name a file with its extension. Addresses of lesson sectors and
// game prefabs are given without the prefix and without an extension.
constexpr const char* Root = "Assets/QLAssets/ResourcesAddressable/";

// Four chapters of seven: chapters 1 and 2 in Phase1 (Lesson, Lesson, Practice, Lesson, Lesson,
// Challenge, Comprehensive), chapter 3 in Phase2 (LessonAdvance 1..7), chapter 4 in Phase3
// (LessonModularized 1..7). The selection list names five games, ShootEgg twice.
class RemotePackageHelperTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LessonConfigsContainer catalogue;
        // Counts lessons per type, so a lesson's index differs from its id. Chapter 2 shows it:
        // ids 8, 9, 11 and 12 are Lesson 5 to 8, id 10 is Practice 2, id 13 Challenge 2 and id 14
        // Comprehensive 2.
        std::map<LessonType, int> indexes;
        auto add = [&](LessonType type, int chapter) {
            const int index = ++indexes[type];
            // The id is the size before insertion plus one, so ids run from 1 to 28 without gaps,
            // and each block of seven ids is one chapter.
            catalogue.lessonConfigs.emplace_back(static_cast<int>(catalogue.lessonConfigs.size()) + 1,
                                                 LessonInfo{type, index, {index}, ""}, std::vector<LessonConfigsAction>{},
                                                 chapter, std::vector<LessonConfigsTask>{}, 0);
        };
        for (int chapter = 1; chapter <= 2; ++chapter) {
            for (auto type : {LessonType::Lesson, LessonType::Lesson, LessonType::Practice, LessonType::Lesson, LessonType::Lesson,
                              LessonType::Challenge, LessonType::Comprehensive})
                add(type, chapter);
        }
        for (int i = 0; i < 7; ++i) add(LessonType::LessonAdvance, 3);
        for (int i = 0; i < 7; ++i) add(LessonType::LessonModularized, 4);
        // Each row opens with the first lesson id and the number of lessons, and has to keep step
        // with the loops above: 1 + 14 = 15 and 15 + 7 = 22, where the next phases begin.
        catalogue.phaseConfigs = {{LessonPhase::Phase1, 1, 14, 1, 8}, {LessonPhase::Phase2, 15, 7, 15, 7}, {LessonPhase::Phase3, 22, 7, 22, 7}};
        WriteResource("Lesson/LessonConfigs.json", engine::Json::ToJson(catalogue));
        WriteResource("MiniGame/MiniGameSelectScriptObject.json",
                      R"({"GameList":[{"GameType":4},{"GameType":9},{"GameType":13},{"GameType":11},{"GameType":9}]})");
    }
    // The type and index appear in both the folder and the file name: Phase1("Lesson", 8) gives
    // Lesson/LessonSectors/Lesson/Lesson_8/Lesson_8-2.
    static std::string Phase1(const std::string& type, int index) {
        return "Lesson/LessonSectors/" + type + "/" + type + "_" + std::to_string(index) + "/" + type + "_" +
               std::to_string(index) + "-2";
    }
    // Advance addresses carry no sector suffix: Advance(3) ends in
    // LessonAdvance_3/LessonAdvance_3.
    static std::string Advance(int index) {
        const std::string name = "LessonAdvance_" + std::to_string(index);
        return "Lesson/LessonSectors/LessonAdvance/" + name + "/" + name;
    }
    // The expected result for the five listed games: three entries, because shipped games drop out
    // and the repeated one stays.
    const std::vector<std::string> MiniGames = {"MiniGame/GamePrefabs/MiniGame_ShootEgg", "MiniGame/GamePrefabs/MiniGame_Surfing",
                                                "MiniGame/GamePrefabs/MiniGame_ShootEgg"};
};

TEST_F(RemotePackageHelperTest, ALessonsPackNamesTheLessonsOfItsBlockOfSevenButTwo) {
    LessonConfigs record;
    // The record is filled through the reference, so the lookup is asserted before each use; the
    // same record is reused for the lessons that follow.
    ASSERT_TRUE(LessonConfigsContainer::GetLessonConfigs(10, record));
    // Lesson 10 rounds up to 14, the last lesson of its block. Counting down from there, 13 and 10
    // are left out, which are the challenge and the practice, and the last entry is id 8.
    EXPECT_THAT(RemotePackageHelper::GetLessonsInSamePackage(record, LessonPhase::Phase1),
                ElementsAre(Phase1("Comprehensive", 2), Phase1("Lesson", 8), Phase1("Lesson", 7), Phase1("Lesson", 6),
                            Phase1("Lesson", 5)))
        << "c = 14: lessons 14, 12, 11, 9, 8";
    // 14 is already a multiple of seven and must stay in its block; rounding it up again would
    // give 21 and name the lessons of chapter 3.
    ASSERT_TRUE(LessonConfigsContainer::GetLessonConfigs(14, record));
    EXPECT_EQ(RemotePackageHelper::GetLessonsInSamePackage(record, LessonPhase::Phase1).front(), Phase1("Comprehensive", 2))
        << "a multiple of seven is its own block's last";
    ASSERT_TRUE(LessonConfigsContainer::GetLessonConfigs(15, record));
    // The block of 15 ends at 21 and leaves out the same two positions as in Phase1, 20 and 17.
    // Those are LessonAdvance 6 and 3, missing from the list.
    EXPECT_THAT(RemotePackageHelper::GetLessonsInSamePackage(record, LessonPhase::Phase2),
                ElementsAre(Advance(1), Advance(7), Advance(5), Advance(4), Advance(2), Advance(1)))
        << "Phase2 names its own lesson first, so 15 comes twice";
    ASSERT_TRUE(LessonConfigsContainer::GetLessonConfigs(2, record));
    EXPECT_THAT(RemotePackageHelper::GetLessonsInSamePackage(record, LessonPhase::Phase1), IsEmpty()) << "shipped";
    ASSERT_TRUE(LessonConfigsContainer::GetLessonConfigs(23, record));
    // Phase3 names no lesson prefabs. Its pack is described by the config assets checked next, one
    // for each of the seven lessons 22 to 28, with none left out.
    EXPECT_THAT(RemotePackageHelper::GetLessonsInSamePackage(record, LessonPhase::Phase3), IsEmpty());
    EXPECT_THAT(RemotePackageHelper::GetAssetsInSamePackage(record),
                ::testing::Contains(std::string(Root) +
                                    "Lesson/LessonSectors/LessonModularized/LessonModularized_7/LessonModularizedConfigs_7.asset"));
    EXPECT_EQ(RemotePackageHelper::GetAssetsInSamePackage(record).size(), 7u);
}

TEST_F(RemotePackageHelperTest, ALessonNeedsTheAnimalCommonAndGamePacksThenItsOwnPack) {
    std::vector<std::string> expected = {"Lesson/Animals/Vandel", "Lesson/Background/Beach_01"};
    expected.insert(expected.end(), MiniGames.begin(), MiniGames.end());
    auto needs = RemotePackageHelper::GetLessonRequiredPackages(8);
    // Two shared packs, three games and five lessons make ten. The size is asserted first because
    // std::equal reads as many elements from needs as expected holds.
    ASSERT_EQ(needs.size(), expected.size() + 5);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), needs.begin()));
    EXPECT_EQ(needs.back(), Phase1("Lesson", 5));

    auto phase3 = RemotePackageHelper::GetLessonRequiredPackages(22);
    // The second place, where Phase1 has its background pack, is taken by the Phase3 package. The
    // total is 2 + 3 + 7 = 12.
    EXPECT_EQ(phase3[1], RemotePackageHelper::Phase3Package);
    EXPECT_EQ(phase3.size(), 2 + MiniGames.size() + 7);

    EXPECT_THAT(RemotePackageHelper::GetLessonRequiredPackages(1), IsEmpty()) << "shipped, whole pack";
    // Test mode has to be on before the switch is moved, or the call has no effect. With the
    // whole-package check off, lesson 1 names its own prefab although it ships, and no shared
    // packs.
    Base::TBBaseTestMode::Instance()->SetEnabled(true);
    RemotePackageHelper::ToggleCheckWholePackage(false);
    EXPECT_THAT(RemotePackageHelper::GetLessonRequiredPackages(1), ElementsAre(Phase1("Lesson", 1)));
    // Lesson 6 is Challenge 1 and the lesson before it, id 5, is Lesson 4 by its own count.
    EXPECT_EQ(RemotePackageHelper::GetLessonRequiredPackages(6).back(), Phase1("Lesson", 4))
        << "a challenge brings the lesson before it";
}

TEST_F(RemotePackageHelperTest, TheWholePackageSwitchMovesOnlyInTestMode) {
    Base::TBBaseTestMode::Instance()->SetEnabled(false);
    RemotePackageHelper::ToggleCheckWholePackage(false);
    // The call above was ignored because test mode is off, so the check stays on; the same call
    // succeeds once test mode is enabled.
    EXPECT_TRUE(RemotePackageHelper::CheckWholePackage());
    Base::TBBaseTestMode::Instance()->SetEnabled(true);
    RemotePackageHelper::ToggleCheckWholePackage(false);
    EXPECT_FALSE(RemotePackageHelper::CheckWholePackage());
}

TEST_F(RemotePackageHelperTest, MiniGamesNeedTheAnimalAndEveryDownloadableGameUnlessTheyOrTheLessonShip) {
    EXPECT_EQ(RemotePackageHelper::GetMiniGamesInSamePackage(), MiniGames) << "list order, repeats kept, shipped games left out";
    EXPECT_THAT(RemotePackageHelper::GetMiniGameRequiredPackages(MiniGameType::Caterpillar, true), IsEmpty());
    // Lesson 3 lies in the shipped block 1 to 7. With false as the second argument that is enough
    // to need nothing; with true, further down, the same game under the same lesson needs the full
    // list.
    DataManagement::RuntimeDataManager::SetCurrentLessonID(3);
    EXPECT_THAT(RemotePackageHelper::GetMiniGameRequiredPackages(MiniGameType::ShootEgg, false), IsEmpty());
    EXPECT_THAT(RemotePackageHelper::GetPractiseRequiredPackages(), IsEmpty());
    // Like the start of a lesson's list but without the background pack.
    std::vector<std::string> expected = {"Lesson/Animals/Vandel"};
    expected.insert(expected.end(), MiniGames.begin(), MiniGames.end());
    EXPECT_EQ(RemotePackageHelper::GetMiniGameRequiredPackages(MiniGameType::ShootEgg, true), expected);
    // Lesson 8 is the first one past the shipped block, so practice now needs the animal and the
    // games.
    DataManagement::RuntimeDataManager::SetCurrentLessonID(8);
    EXPECT_EQ(RemotePackageHelper::GetPractiseRequiredPackages(), expected);
    EXPECT_EQ(RemotePackageHelper::GetMiniGamePackage(MiniGameType::ShootEgg), "MiniGame/GamePrefabs/MiniGame_ShootEgg");
}

TEST_F(RemotePackageHelperTest, ChaptersUpTo26UseTheComprehensiveReviewAndLaterOnesTheModularisedConfig) {
    // The catalogue has only four chapters and chapter 3 holds no comprehensive lesson, yet 3, 26
    // and 27 all resolve: the address follows from the chapter number alone.
    EXPECT_THAT(RemotePackageHelper::GetChapterRequiredPackages(3),
                ElementsAre(std::string(Root) + "Lesson/LessonSectors/Comprehensive/Comprehensive_3/Comprehensive_3-1.prefab"));
    EXPECT_THAT(RemotePackageHelper::GetChapterRequiredPackages(26),
                ElementsAre(std::string(Root) + "Lesson/LessonSectors/Comprehensive/Comprehensive_26/Comprehensive_26-1.prefab"));
    EXPECT_THAT(RemotePackageHelper::GetChapterRequiredPackages(27),
                ElementsAre(std::string(Root) +
                            "Lesson/LessonSectors/ComprehensiveModularized/ComprehensiveModularized_27/"
                            "ComprehensiveModularizedConfigs_27.asset"));
    const Cards::CardsAccessibilityChecker checker;
    // Seven lessons make a chapter, so the boundaries are tested: 7 is the last of chapter 1 and 8
    // the first of chapter 2. 183 is the first of chapter 27, since 26 * 7 = 182.
    EXPECT_EQ(checker.GetPrepareAssetsPathByLessonId(7), RemotePackageHelper::GetChapterRequiredPackages(1));
    EXPECT_EQ(checker.GetPrepareAssetsPathByLessonId(8), RemotePackageHelper::GetChapterRequiredPackages(2));
    EXPECT_EQ(checker.GetPrepareAssetsPathByLessonId(183), RemotePackageHelper::GetChapterRequiredPackages(27));
    // The general pack, then chapters 1 and 2 (Phase1) and 3 (Phase2).
    EXPECT_EQ(checker.AllGetPrepareAssetsPath().size(), 4u);
    EXPECT_EQ(checker.AllGetPrepareAssetsPath().front(), RemotePackageHelper::LessonGeneralPackage);
}

TEST_F(RemotePackageHelperTest, EveryPackForTheFullDownload) {
    // Each block of seven is represented by its last lesson, including the first block, whose
    // lessons ship. One game likewise stands for the game pack. The wildcard accepts any address
    // in its place, but the number and order of the nine entries are fixed.
    EXPECT_THAT(RemotePackageHelper::GetAllPackages(),
                ElementsAre("Lesson/Background/Beach_01", RemotePackageHelper::Phase3Package, Phase1("Comprehensive", 1),
                            Phase1("Comprehensive", 2), Advance(7),
                            std::string(Root) + "Lesson/LessonSectors/LessonModularized/LessonModularized_7/LessonModularizedConfigs_7.asset",
                            ::testing::_, "Lesson/Animals/Vandel", "MiniGame/GamePrefabs/MiniGame_DancingMachine"));
}

TEST_F(RemotePackageHelperTest, SectorAddressesFollowTheLessonsPhaseAndKind) {
    Lesson::LessonFlowDataCreator creator;
    EXPECT_EQ(Lesson::LessonFlowDataCreator::GetPhase1SectorPrefabPath(LessonType::Lesson, 12, 3), "Lesson/LessonSectors/Lesson/Lesson_12/Lesson_12-3");
    // The sector number 2 leaves no trace here, as an advance lesson has one prefab for all its
    // sectors. A modularized lesson goes further and shares one general prefab whatever its index.
    EXPECT_EQ(creator.GetLessonSectorPrefabPath(LessonType::LessonAdvance, 3, 2), Advance(3));
    EXPECT_EQ(creator.GetLessonSectorPrefabPath(LessonType::LessonModularized, 3, 2),
              "Lesson/LessonSectors/LessonModularized/General/LessonModularizedSector");
    EXPECT_EQ(creator.GetLessonSectorPrefabPath(LessonType::Practice, 2, 1), "Lesson/LessonSectors/Practice/General/Practice_Intro");
    // The shared intro takes sector 1, so the practice's own files are numbered one lower: sector
    // 2 is Practice_2-1.
    EXPECT_EQ(creator.GetLessonSectorPrefabPath(LessonType::Practice, 2, 2), "Lesson/LessonSectors/Practice/Practice_2/Practice_2-1");
    EXPECT_EQ(creator.GetLessonSectorPrefabPath(LessonType::Practice, 2, 9), "Lesson/LessonSectors/Practice/Practice_2/Practice_Ending");
    EXPECT_EQ(creator.GetLessonSectorPrefabPath(LessonType::Practice, 1, 8), "Lesson/LessonSectors/Practice/Practice_1/Practice_Ending");
}

// A lesson's stamps go to its chapter's word pictures: the in-app pack for the shipped lessons.
TEST_F(RemotePackageHelperTest, AStampGoesToItsLessonsChapterPack) {
    struct Case {
        LessonType type;
        int index;
        std::string directory;
        int packId;
    };
    const std::string words = std::string(Root) + "CharacterAssets/WordVisualAssets/";
    // Lesson 5 is id 8 and so in chapter 2; LessonAdvance 3 is id 17 and so in chapter 3. Lesson
    // 99 is not in the catalogue and yields pack 0.
    for (const Case& c : {Case{LessonType::Lesson, 1, words + "Lesson Pack In ipa", 1},
                          Case{LessonType::Lesson, 5, words + "Lesson Pack 02", 2},
                          Case{LessonType::LessonAdvance, 3, words + "Lesson Pack 03", 3},
                          Case{LessonType::Lesson, 99, "", 0}}) {
        // Starts at a value no case expects, so the 0 for an unknown lesson proves that the call
        // wrote it.
        int packId = -1;
        EXPECT_EQ(LessonAssetsPathUtil::GetStampDestinationPath(c.type, c.index, packId), c.directory) << c.index;
        EXPECT_EQ(packId, c.packId) << c.index;
    }
}
}  // namespace
}  // namespace TB::QL::testing
