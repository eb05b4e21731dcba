#include "RunnerFixture.h"

#include "app/runner/AutoTestMiniGames.h"

namespace {

using quillora_runner_test::QuilloraRunnerTest;

// The auto-handlers play one mini-game of the sample content (the environment's
// QUILLORA_AUTO_TEST_MINIGAME, a type or template name; CTest runs one test per game, tests/CMakeLists.txt)
// headless on the stepped clock, opened from the hub as its menu opens it, for a child who has
// learnt enough characters for every game: the game plays to its end, is scored and the hub
// comes back.
TEST_F(QuilloraRunnerTest, TheAutoTesterPlaysItsMiniGameToItsEnd) {
    const char* game = std::getenv("QUILLORA_AUTO_TEST_MINIGAME");
    if (!game) GTEST_SKIP() << "run by CTest, one test per mini-game";
    const auto data = root / "data";
    std::filesystem::create_directories(data);
    {
        std::ofstream save(data / "SaveData0.json");
        save << R"({"ParserVersion":2,"KidID":"0","ProgressLessonID":2,"CharactersData":{"characterDatas":[)";
        for (int id = 11; id <= 80; ++id) save << (id > 11 ? "," : "") << R"({"characterID":)" << id << R"(,"proficiency":500})";
        save << "]}}";
    }
    std::string err;
    const std::string log = RunWithRemoteContent({"--data-dir", data.string(), "--stepped-clock", "--seconds", "3000", "--screen",
                                                  "1280x800", "--dialog-answer", "no,yes,yes,yes,yes", "--ui-click", "StartButton",
                                                  "--auto-test-minigame", game},
                                                 err);
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("quillora: auto-test: ", 0) == 0) std::printf("%s\n", line.c_str());
    EXPECT_NE(log.find("quillora: auto-test: mini-game " + std::string(game) + " Pass in "), std::string::npos) << log;
    EXPECT_NE(log.find("quillora: minigame: MiniGameActivity: RecordScore.rank="), std::string::npos) << log;
    EXPECT_NE(log.find("quillora: auto-test: every mini-game passed"), std::string::npos) << log;
    EXPECT_NE(log.find("(quit requested)"), std::string::npos) << "the run ends by itself\n" << log;
}

// A child who has learnt nothing has every card locked: the game fails with its name at once
// (it would ask nothing), and the app quits with 1.
TEST_F(QuilloraRunnerTest, TheMiniGameAutoTesterFailsALockedGame) {
    std::vector<std::string> args = {"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--fresh-data-dir", "--stepped-clock",
                                     "--seconds", "120", "--screen", "1280x800", "--dialog-answer", "no", "--ui-click", "StartButton",
                                     "--auto-test-minigame", "Caterpillar"};
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run(args);
    const std::string out = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1) << out;
    EXPECT_NE(out.find("quillora: auto-test: mini-game Caterpillar Fail: locked"), std::string::npos) << out;
    EXPECT_NE(out.find("quillora: auto-test: failed mini-games: Caterpillar"), std::string::npos) << out;
    EXPECT_EQ(out.find("MiniGameScene: run of"), std::string::npos) << "no game is played\n" << out;
}

// The flag's names: types and typeless templates, in the order given; all of them; nothing else.
TEST(AutoTestMiniGamesTest, TheGamesAreTypeOrTemplateNamesOrAll) {
    using TB::QL::AutoTestMiniGames;
    std::vector<AutoTestMiniGames::Game> games;
    ASSERT_TRUE(AutoTestMiniGames::ParseGames("MemoryChallenge,ShootEgg", games));
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].templateAddress, "MiniGame/GamePrefabs/MiniGame_MemoryChallenge");
    EXPECT_EQ(games[0].type, TB::QL::MiniGameType::Caterpillar) << "a template takes the caterpillar's difficulty";
    EXPECT_EQ(games[1].name, "ShootEgg");
    EXPECT_EQ(games[1].templateAddress, "") << "a type plays its own template";
    ASSERT_TRUE(AutoTestMiniGames::ParseGames("all", games));
    EXPECT_EQ(games.size(), 12u + AutoTestMiniGames::Templates.size());
    for (const char* wrong : {"", ",", "Caterpillar,", ",Caterpillar", "caterpillar", "Caterpillar,,ShootEgg", "ChooseBySound", "4"}) {
        games.clear();
        EXPECT_FALSE(AutoTestMiniGames::ParseGames(wrong, games)) << wrong;
        EXPECT_TRUE(games.empty()) << wrong;
    }
}

}  // namespace
