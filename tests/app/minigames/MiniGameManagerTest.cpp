#include "app/minigames/MiniGameManager.h"

#include <gmock/gmock.h>

#include "../hub/LibraryFixture.h"
#include "app/core/MainHubStartAction.h"
#include "app/data/MiniGameUnlockConfigs.h"

namespace TB::QL {
namespace {

using DataManagement::RuntimeDataManager;

RoundDifficultyConfig Round(int operations) { return {operations, 1, 2, 1}; }

// Surfing: level 0 always, level 1 from 3 learnt characters and score 10, level 2 from 6 and 50;
// the levels have 1, 2 and 3 rounds of 1, 2 and 3 operations.
class MiniGameManagerTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        MiniGameDifficultyScriptObject asset;
        asset.MaxMiniGameScore = 100;
        GameDifficultyConfig surfing;
        surfing.GameType = MiniGameType::Surfing;
        surfing.DifficultyProgress.ProgressLevelList = {{0, 0}, {3, 10}, {6, 50}};
        surfing.LevelList = {{{Round(1)}}, {{Round(2), Round(2)}}, {{Round(3), Round(3), Round(3)}}};
        asset.ConfigList = {surfing};
        GameDifficultyConfig bun = surfing;
        bun.GameType = MiniGameType::EatingBun;
        asset.ConfigList.push_back(bun);
        WriteResource("MiniGame/MiniGameDifficulty.json", engine::Json::ToJson(asset));
        MiniGameDifficultyScriptObject practice;
        GameDifficultyConfig caterpillar;
        caterpillar.GameType = MiniGameType::Caterpillar;
        caterpillar.DifficultyProgress.ProgressLevelList = {{0, 0}};
        caterpillar.LevelList = {{{Round(4), Round(0)}}};
        practice.ConfigList = {caterpillar};
        WriteResource("MiniGame/CharacterPracticeDifficulty.json", engine::Json::ToJson(practice));
        MiniGameUnlockConfigs unlocks;
        unlocks.Datas = {{MiniGameType::Caterpillar, 2}, {MiniGameType::Surfing, 4}};
        WriteResource("MiniGame/MiniGameConfigs.json", engine::Json::ToJson(unlocks));
    }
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
    const Case cases[] = {{0, 0, 0}, {3, 9, 0}, {2, 60, 0}, {3, 10, 1}, {5, 60, 1}, {6, 50, 2}, {8, 100, 2}};
    for (const auto& c : cases) {
        Learnt(c.learnt, c.score);
        EXPECT_EQ(manager().GetDifficultyLevel(MiniGameType::Surfing), c.level) << c.learnt << " learnt, score " << c.score;
    }
    EXPECT_EQ(manager().GetDifficultyLevel(MiniGameType::Postman), 0);  // not configured
}

TEST_F(MiniGameManagerTest, ARunHasTheRoundsOfItsLevelEachWithItsOperationsOfCharacters) {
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
    int score = -1;
    manager().GetMiniGameScore(MiniGameType::Postman, score);
    EXPECT_EQ(score, 0);
    EXPECT_TRUE(RuntimeDataManager::MiniGameScoreDictionary()->ContainsKey(MiniGameType::Postman));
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
    RuntimeDataManager::MainHubStartAction.SetAction(MainHubStartAction::ActionType::CharacterLibrary, std::any(2));
    manager().StartMiniGameBySelect(MiniGameType::Caterpillar);
    const auto& rounds = manager().CurMiniGameCtrl->RoundList;
    ASSERT_EQ(rounds.size(), 2u);
    ASSERT_EQ(rounds[0].CharacterList.size(), 4u);
    for (const auto* character : rounds[0].CharacterList) EXPECT_EQ(character->ID, 2);
    EXPECT_TRUE(rounds[1].CharacterList.empty());
    ASSERT_EQ(manager().StartRecord().size(), 1u);
    RuntimeDataManager::CurrentCharactersData()->ChangeProficiency(2, 50);
    EXPECT_EQ(manager().GetProficiencyChanges(), (std::vector<std::pair<int, int>>{{2, 50}}));
}

// Review and practice runs come from the learning tasks: each gets a fresh run instead of
// whatever run was prepared last; a review plays the requested type, the daily practice the egg
// game whatever type was set before.
TEST_F(MiniGameManagerTest, ReviewAndPractiseRunsAreFreshRunsAndThePractiseIsTheEggGame) {
    Learnt(8, 0);
    RuntimeDataManager::CurrentMiniGameType = MiniGameType::Surfing;
    auto normal = manager().StartMiniGame(MiniGameContext::Normal);
    ASSERT_TRUE(manager().CurMiniGameCtrl);
    const std::pair<MiniGameContext, MiniGameType> cases[] = {{MiniGameContext::Review, MiniGameType::EatingBun},
                                                              {MiniGameContext::Practise, MiniGameType::ShootEgg}};
    for (const auto& [context, expected] : cases) {
        const auto before = manager().CurMiniGameCtrl;
        RuntimeDataManager::CurrentMiniGameType = MiniGameType::EatingBun;
        auto run = manager().StartMiniGame(context);
        ASSERT_TRUE(run.IsCompleted());
        ASSERT_TRUE(manager().CurMiniGameCtrl);
        EXPECT_NE(manager().CurMiniGameCtrl, before);
        EXPECT_EQ(manager().CurMiniGameCtrl->GameType, expected) << ToString(context);
        EXPECT_EQ(RuntimeDataManager::CurrentMiniGameType, expected) << "the scene's music and analytics follow the run";
    }
}

TEST_F(MiniGameManagerTest, UnlockedTypesCountLearntNonRadicalsAndKeepTypeOrder) {
    SetChild({{1, 500}, {20001, 500}});
    EXPECT_TRUE(MiniGameManager::GetUnlockedList().empty());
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
    asset.ConfigList = {a, a};
    EXPECT_EQ(asset.checkData(), 3);
    EXPECT_TRUE(log().Contains("有重复的游戏类型配置: Surfing, index = 1 -- 0"));
    EXPECT_TRUE(log().Contains("检查完成, 错误数 3"));
}

}  // namespace
}  // namespace TB::QL
