/*
 * Checks how MiniGameManager picks a difficulty level, builds the rounds of a run, keeps scores
 * and chooses the day's lesson-task game. SetUp writes the difficulty, practice and unlock
 * resources, Learnt or SetChild gives the child its records, and the tests then drive the manager
 * singleton and read back CurMiniGameCtrl and its RoundList. Context, current type, start action,
 * scores and stored preferences are state outside the manager, so a test sets those it depends on
 * before it starts a run.
 */
#include "app/minigames/MiniGameManager.h"

#include <gmock/gmock.h>

#include "../hub/LibraryFixture.h"
#include "app/core/MainHubStartAction.h"
#include "app/core/QLDateTime.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/MiniGameUnlockConfigs.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::QL {
namespace {

using DataManagement::RuntimeDataManager;

// The argument becomes OperateNum, which is also how many characters a selected run puts into the
// round. The other three settings are the same in every round here.
RoundDifficultyConfig Round(int operations) { return {operations, 1, 2, 1}; }

// Surfing: level 0 always, level 1 from 3 learnt characters and score 10, level 2 from 6 and 50;
// the levels have 1, 2 and 3 rounds of 1, 2 and 3 operations.
class MiniGameManagerTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        MiniGameDifficultyScriptObject asset;
        // The ceiling for a stored score: two additions of 70 must end at 100, not 140.
        asset.MaxMiniGameScore = 100;
        GameDifficultyConfig surfing;
        surfing.GameType = MiniGameType::Surfing;
        // Each pair is the learnt characters and the score a level asks for, and its index is the
        // level. LevelList needs one entry for each pair, a rule that checkData counts errors
        // against.
        surfing.DifficultyProgress.ProgressLevelList = {{0, 0}, {3, 10}, {6, 50}};
        surfing.LevelList = {{{Round(1)}}, {{Round(2), Round(2)}}, {{Round(3), Round(3), Round(3)}}};
        asset.ConfigList = {surfing};
        // GetLessonTaskMiniGames offers the two bun games, so a review run may land on either.
        // Both get the surfing levels under their own type.
        GameDifficultyConfig bun = surfing;
        bun.GameType = MiniGameType::EatingBun;
        asset.ConfigList.push_back(bun);
        // push_back stored a copy, so changing the type here leaves the EatingBun entry as it is.
        bun.GameType = MiniGameType::MakingBun;
        asset.ConfigList.push_back(bun);
        WriteResource("MiniGame/MiniGameDifficulty.json", engine::Json::ToJson(asset));
        MiniGameDifficultyScriptObject practice;
        GameDifficultyConfig caterpillar;
        caterpillar.GameType = MiniGameType::Caterpillar;
        caterpillar.DifficultyProgress.ProgressLevelList = {{0, 0}};
        // The second round has no operations on purpose: it must stay in the run with an empty
        // character list instead of being dropped.
        caterpillar.LevelList = {{{Round(4), Round(0)}}};
        practice.ConfigList = {caterpillar};
        WriteResource("MiniGame/CharacterPracticeDifficulty.json", engine::Json::ToJson(practice));
        MiniGameUnlockConfigs unlocks;
        unlocks.Datas = {{MiniGameType::Caterpillar, 2}, {MiniGameType::Surfing, 4}};
        WriteResource("MiniGame/MiniGameConfigs.json", engine::Json::ToJson(unlocks));
    }
    // Gives the child the characters 1 to count, each at proficiency 600, and no records for a
    // count of 0. The surfing score goes straight into the dictionary, past AddMiniGameScore and
    // its ceiling.
    static void Learnt(int count, int score) {
        std::map<int, int> records;
        for (int id = 1; id <= count; ++id) records[id] = 600;
        SetChild(records);
        (*RuntimeDataManager::MiniGameScoreDictionary())[MiniGameType::Surfing] = score;
    }
    MiniGameManager& manager() { return MiniGameManager::Instance(); }
};

TEST_F(MiniGameManagerTest, DifficultyLevelIsTheHighestLevelWhoseCharactersAndScoreAreMet) {
    struct Case {
        int learnt, score, level;
    };
    // Both limits are inclusive and both must be met: {3, 9} is one point short of level 1, {2,
    // 60} has score enough for level 2 but one character too few for level 1, and {3, 10} just
    // reaches it.
    const Case cases[] = {{0, 0, 0}, {3, 9, 0}, {2, 60, 0}, {3, 10, 1}, {5, 60, 1}, {6, 50, 2}, {8, 100, 2}};
    for (const auto& c : cases) {
        Learnt(c.learnt, c.score);
        EXPECT_EQ(manager().GetDifficultyLevel(MiniGameType::Surfing), c.level) << c.learnt << " learnt, score " << c.score;
    }
    EXPECT_EQ(manager().GetDifficultyLevel(MiniGameType::Postman), 0);  // not configured
}

TEST_F(MiniGameManagerTest, ARunHasTheRoundsOfItsLevelEachWithItsOperationsOfCharacters) {
    // A score of 20 passes level 1's 10 but not level 2's 50, so the run is held at level 1
    // although 8 characters would do for level 2. Level 1 has two rounds of two operations.
    Learnt(8, 20);
    manager().StartMiniGameBySelect(MiniGameType::Surfing);
    ASSERT_TRUE(manager().CurMiniGameCtrl);
    EXPECT_EQ(manager().CurrentMiniGameDifficultyLevel, 1);
    const auto& rounds = manager().CurMiniGameCtrl->RoundList;
    ASSERT_EQ(rounds.size(), 2u);
    for (const auto& round : rounds) {
        EXPECT_EQ(round.DifficultyCfg.OperateNum, 2);
        EXPECT_EQ(round.CharacterList.size(), 2u);
    }
    EXPECT_FALSE(manager().StartRecord().empty());
}

TEST_F(MiniGameManagerTest, TheStoredScoreStartsAtZeroAndStaysWithinTheCeiling) {
    SetChild({});
    // Starting from -1 shows that the call itself writes the 0 for a type without a score. The
    // same call also adds the missing entry to the dictionary.
    int score = -1;
    manager().GetMiniGameScore(MiniGameType::Postman, score);
    EXPECT_EQ(score, 0);
    EXPECT_TRUE(RuntimeDataManager::MiniGameScoreDictionary()->ContainsKey(MiniGameType::Postman));
    // A sum below zero is stored as 0, so the 70 added next counts in full.
    manager().AddMiniGameScore(MiniGameType::Postman, -5);
    manager().GetMiniGameScore(MiniGameType::Postman, score);
    EXPECT_EQ(score, 0);
    manager().AddMiniGameScore(MiniGameType::Postman, 70);
    manager().AddMiniGameScore(MiniGameType::Postman, 70);
    manager().GetMiniGameScore(MiniGameType::Postman, score);
    EXPECT_EQ(score, 100);
}

TEST_F(MiniGameManagerTest, APracticeFromTheLibraryDrillsThatCharacterInEveryOperation) {
    Learnt(3, 0);
    RuntimeDataManager::CurrentMiniGameContext = MiniGameContext::CharacterReview;
    // The action carries the id of the character to drill. It and the context are set before the
    // start, which builds the rounds from them.
    RuntimeDataManager::MainHubStartAction.SetAction(MainHubStartAction::ActionType::CharacterLibrary, std::any(2));
    manager().StartMiniGameBySelect(MiniGameType::Caterpillar);
    const auto& rounds = manager().CurMiniGameCtrl->RoundList;
    ASSERT_EQ(rounds.size(), 2u);
    ASSERT_EQ(rounds[0].CharacterList.size(), 4u);
    for (const auto* character : rounds[0].CharacterList) EXPECT_EQ(character->ID, 2);
    EXPECT_TRUE(rounds[1].CharacterList.empty());
    // Drilled four times, the character still has a single start record.
    ASSERT_EQ(manager().StartRecord().size(), 1u);
    // GetProficiencyChanges compares with the value recorded at the start: 600 raised to 650 is
    // reported as 50.
    RuntimeDataManager::CurrentCharactersData()->ChangeProficiency(2, 50);
    EXPECT_EQ(manager().GetProficiencyChanges(), (std::vector<std::pair<int, int>>{{2, 50}}));
}

// Review and practice runs come from the learning tasks: each gets a fresh run instead of
// whatever run was prepared last; a review plays the day's lesson-task game, the daily practice
// the egg game, whatever type was set before.
TEST_F(MiniGameManagerTest, ReviewAndPractiseRunsAreFreshRunsOfTheDaysLessonTaskGameAndTheEggGame) {
    Learnt(8, 0);
    RuntimeDataManager::CurrentMiniGameType = MiniGameType::Surfing;
    // A normal run first, so that each later start has an existing run it could wrongly take over.
    auto normal = manager().StartMiniGame(MiniGameContext::Normal);
    ASSERT_TRUE(manager().CurMiniGameCtrl);
    // Asking for the day's game draws it and keeps it for the day, so the review started below has
    // to come out with the same type.
    const MiniGameType today = MiniGameManager::GetTodaysLessonTaskMiniGame(MiniGameManager::GetLessonTaskMiniGames());
    const std::pair<MiniGameContext, MiniGameType> cases[] = {{MiniGameContext::Review, today},
                                                              {MiniGameContext::Practise, MiniGameType::ShootEgg}};
    for (const auto& [context, expected] : cases) {
        const auto before = manager().CurMiniGameCtrl;
        // Set back before each start, so the expected type can only come from StartMiniGame and
        // not from the case before.
        RuntimeDataManager::CurrentMiniGameType = MiniGameType::Surfing;
        auto run = manager().StartMiniGame(context);
        ASSERT_TRUE(run.IsCompleted());
        ASSERT_TRUE(manager().CurMiniGameCtrl);
        EXPECT_NE(manager().CurMiniGameCtrl, before);
        EXPECT_EQ(manager().CurMiniGameCtrl->GameType, expected) << ToString(context);
        EXPECT_EQ(RuntimeDataManager::CurrentMiniGameType, expected) << "the scene's music and analytics follow the run";
    }
}

// The lesson-task games come from a pool drawn one a day: the day's pick stays all day (a
// restart included), each next day brings one not yet played while the pool lasts, and an
// emptied pool refills without starting on the game that emptied it.
TEST_F(MiniGameManagerTest, TheLessonTaskGameOfTheDayIsStableAndTheNextDaysDifferUntilThePoolRefills) {
    const std::vector<MiniGameType> usable = {MiniGameType::MakingBun, MiniGameType::EatingBun, MiniGameType::Caterpillar};
    int day = 0;
    // The clock refers to the local day, so the loop variable below moves the date. Noon, 12 hours
    // past day 19000 + day, keeps the date the same under moderate time zone offsets.
    QLDateTime::SetDeviceClock([&day] { return UtcDateTime(std::chrono::hours(24 * (19000 + day) + 12)); });
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        // Each seed starts without a stored pool or pick; otherwise the last day of the seed
        // before would shape the first draw.
        engine::PlayerPrefs::DeleteAll();
        std::vector<MiniGameType> picks;
        for (day = 0; day < 4; ++day) {
            const MiniGameType pick = MiniGameManager::GetTodaysLessonTaskMiniGame(usable);
            EXPECT_NE(std::find(usable.begin(), usable.end(), pick), usable.end());
            EXPECT_EQ(MiniGameManager::GetTodaysLessonTaskMiniGame(usable), pick) << "day " << day << ", asked again";
            // Save has to come before Reset, as only what is in the file survives the restart.
            engine::PlayerPrefs::Save();
            engine::PlayerPrefs::Reset();  // a restart: the store is read again from its file
            EXPECT_EQ(MiniGameManager::GetTodaysLessonTaskMiniGame(usable), pick) << "day " << day << ", after a restart";
            picks.push_back(pick);
        }
        EXPECT_NE(picks[1], picks[0]);
        EXPECT_NE(picks[2], picks[0]);
        EXPECT_NE(picks[2], picks[1]) << "three days, three games";
        EXPECT_NE(picks[3], picks[2]) << "the refilled pool leaves out the game that emptied it";
        MiniGameManager::SelectedListData pool;
        // The pool is stored as JSON holding the types already drawn as numbers. After the fourth
        // day only that day's pick is in it, the first three having been cleared by the refill.
        ASSERT_TRUE(engine::Json::FromJson(engine::PlayerPrefs::GetString(MiniGameManager::SelectedMiniGamePoolKey), pool));
        EXPECT_EQ(pool.selectedList, std::vector<int>{static_cast<int>(picks[3])}) << "the refill starts a new list";
    }
    // Takes the test's clock away before day, which it refers to, goes out of scope.
    QLDateTime::SetDeviceClock({});
}

// A pool of one keeps giving that one; a broken stored pool starts again rather than failing.
TEST_F(MiniGameManagerTest, APoolOfOneRefillsWithItAndABrokenStoredPoolStartsAgain) {
    // The first call empties the pool. On the next ones, leaving out the game that emptied it
    // would leave nothing to draw, so the rule gives way for a pool of one.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(MiniGameManager::SelectUniqueLessonTaskMiniGame({MiniGameType::EatingBun}), MiniGameType::EatingBun);
    // JSON cut off in the middle of its list: the draw logs it and goes on as if nothing had been
    // stored.
    engine::PlayerPrefs::SetString(MiniGameManager::SelectedMiniGamePoolKey, "{\"selectedList\": [16,");
    EXPECT_EQ(MiniGameManager::SelectUniqueLessonTaskMiniGame({MiniGameType::MakingBun}), MiniGameType::MakingBun);
    EXPECT_TRUE(log().Contains("QL_SelectedMiniGame_Pool is unreadable"));
    EXPECT_EQ(MiniGameManager::GetFreePlayMiniGames(), (std::vector<MiniGameType>{MiniGameType::Caterpillar, MiniGameType::IceCream}));
    EXPECT_EQ(MiniGameManager::GetLessonTaskMiniGames(), (std::vector<MiniGameType>{MiniGameType::MakingBun, MiniGameType::EatingBun}));
}

// Given characters make a run of one round each, on the first round settings of level 0.
TEST_F(MiniGameManagerTest, GivenCharactersMakeOneRoundEachOnTheFirstRoundOfLevelZero) {
    // Enough for level 2 (6 characters and 50 points), so a run built from the child's own level
    // would show 3 operations instead of 1.
    Learnt(8, 60);
    std::vector<const Character*> characters;
    // Not in ascending order, so that the checks on the rounds and the start record also show that
    // the given order is kept.
    for (int id : {3, 1}) {
        const Character* character = nullptr;
        ASSERT_TRUE(CharacterDictionary::GetCharacter(id, character));
        characters.push_back(character);
    }
    manager().SetMiniGameCharacters(characters, MiniGameType::Surfing);
    ASSERT_TRUE(manager().CurMiniGameCtrl);
    EXPECT_EQ(manager().CurMiniGameCtrl->GameType, MiniGameType::Surfing);
    const auto& rounds = manager().CurMiniGameCtrl->RoundList;
    ASSERT_EQ(rounds.size(), 2u);
    for (std::size_t r = 0; r < 2; ++r) {
        EXPECT_EQ(rounds[r].DifficultyCfg.OperateNum, 1) << "level 0's first round, not level 2's";
        ASSERT_EQ(rounds[r].CharacterList.size(), 1u);
        EXPECT_EQ(rounds[r].CharacterList[0], characters[r]);
    }
    EXPECT_EQ(manager().StartRecord(), (std::vector<std::pair<int, int>>{{3, 600}, {1, 600}}));
}

TEST_F(MiniGameManagerTest, UnlockedTypesCountLearntNonRadicalsAndKeepTypeOrder) {
    // Two records, but 20001 is a radical: one character counts, below the 2 that the first game
    // needs.
    SetChild({{1, 500}, {20001, 500}});
    EXPECT_TRUE(MiniGameManager::GetUnlockedList().empty());
    // Five characters meet the limits of 2 for the caterpillar and 4 for surfing.
    SetChild({{1, 500}, {2, 500}, {3, 500}, {4, 500}, {5, 500}});
    const auto unlocked = MiniGameManager::GetUnlockedList();
    ASSERT_FALSE(unlocked.empty());
    EXPECT_EQ(unlocked.front(), MiniGameType::Caterpillar);
    EXPECT_TRUE(std::is_sorted(unlocked.begin(), unlocked.end(),
                               [](MiniGameType a, MiniGameType b) { return static_cast<int>(a) < static_cast<int>(b); }));
}

TEST_F(MiniGameManagerTest, TheAuthoringCheckCountsRepeatedTypesAndMismatchedLevels) {
    MiniGameDifficultyScriptObject asset;
    GameDifficultyConfig a;
    a.GameType = MiniGameType::Surfing;
    a.DifficultyProgress.ProgressLevelList = {{0, 0}, {1, 1}};
    a.LevelList = {{}};
    // Three errors: each copy has two progress entries against one level, which makes two, and the
    // second copy repeats the type of the first.
    asset.ConfigList = {a, a};
    EXPECT_EQ(asset.checkData(), 3);
    EXPECT_TRUE(log().Contains("有重复的游戏类型配置: Surfing, index = 1 -- 0"));
    EXPECT_TRUE(log().Contains("检查完成, 错误数 3"));
}

}  // namespace
}  // namespace TB::QL
