#include "RunnerFixture.h"

namespace {

using quillora_runner_test::QuilloraRunnerTest;

TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheCaterpillarGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    std::vector<std::string> args = {"--data-dir", data.string(), "--stepped-clock", "--seconds", "105", "--screen", "1280x800",
                                     "--dialog-answer", "no,yes,yes", "--scene", "MainHub", "--lesson", "1", "--ui-click",
                                     "LessonButton,StartLessonButton,MiniGameButton", "--touch-script",
                                     std::string(QUILLORA_SOURCE_DIR) + "/docs/caterpillar-touches.txt"};
    for (const char* at : {"25", "32", "39", "46", "53"}) {
        args.push_back("--console");
        args.push_back(std::string(at) + ":Lesson.Skip force");
    }
    std::string err;
    const std::string all = RunWithRemoteContent(std::move(args), err);
    std::size_t at = 0;
    for (const char* line : {"quillora: lesson 1 ended (lesson done); to the hub", "quillora: minigame: MiniGameMenu: playing Caterpillar",
                             "quillora: minigame: MiniGameScene: run of Caterpillar at level 0: 3 rounds",
                             "quillora: minigame: MiniGameActivity: round 1 of 3, operation 1: asks ",
                             "quillora: loader: FadeOutFinish (MainHub -> MiniGame)",
                             "quillora: minigame: MiniGameActivity: round 3 of 3, operation 1: asks ",
                             "quillora: minigame: MiniGameActivity: RecordScore.score=", "quillora: minigame: MiniGameActivity: RecordScore.rank=",
                             "quillora: minigame: MiniGameCtrl: on activity finish, 3, 3", "quillora: minigame: MiniGameCtrl: on mini game finish",
                             "quillora: minigame: MiniGameScene: run of Caterpillar ended: rank ", "quillora: hub: MiniGame opened at ",
                             "quillora: minigame: MiniGameMenu: after the game, right: ", "quillora: minigame: MiniGameMenu: result page shown",
                             "quillora: loader: FadeOutFinish (MiniGame -> MainHub)", "quillora: minigame: MiniGameMenu: result page closed"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << all;
    }
    EXPECT_EQ(all.find("was never tapped"), std::string::npos) << all;
    // Three questions, each scored once: right, or wrong after any wrong tap.
    int scored = 0;
    for (std::size_t mark = err.find("MarkCharacterScore: character "); mark != std::string::npos;
         mark = err.find("MarkCharacterScore: character ", mark + 1))
        ++scored;
    EXPECT_EQ(scored, 3) << all;
    const std::size_t rankAt = err.find("RecordScore.rank=") + std::string("RecordScore.rank=").size();
    const int rank = err[rankAt] - '0';
    const int points[] = {2, 6, 10};
    ASSERT_GE(rank, 0);
    ASSERT_LE(rank, 2);
    EXPECT_NE(err.find("RecordScore.rank=" + std::to_string(rank) + " points=" + std::to_string(points[rank])), std::string::npos) << all;

    const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
    EXPECT_EQ(save["_miniGameTypes"], nlohmann::json::array({4})) << save.dump();
    EXPECT_EQ(save["_miniGameScores"], nlohmann::json::array({points[rank]})) << save.dump();
    // "proficiency changes 4:25,1:-15": each change is in the save, from the learnt 500.
    const std::string changesKey = "proficiency changes ";
    std::size_t from = err.find(changesKey, err.find("run of Caterpillar ended")) + changesKey.size();
    const std::string changes = err.substr(from, err.find('\n', from) - from);
    int moved = 0;
    for (std::size_t start = 0; start < changes.size();) {
        const std::size_t comma = std::min(changes.find(',', start), changes.size());
        const std::string entry = changes.substr(start, comma - start);
        const int id = std::stoi(entry.substr(0, entry.find(':')));
        const int change = std::stoi(entry.substr(entry.find(':') + 1));
        for (const auto& record : save["CharactersData"]["characterDatas"])
            if (record["characterID"].get<int>() == id) { EXPECT_EQ(record["proficiency"].get<int>(), 500 + change) << entry; }
        if (change != 0) ++moved;
        start = comma + 1;
    }
    EXPECT_GT(moved, 0) << changes;
}

// The arguments of a run that plays lesson 1 (each character skipped), opens the hub's mini-game
// menu and plays the touch script from docs/, on a child whose save holds the characters from 11
// to lastLearnt at 500, learnt.
static std::vector<std::string> MenuGameRun(const std::filesystem::path& data, int lastLearnt, const std::string& touches,
                                            std::vector<std::string> extra) {
    std::filesystem::create_directories(data);
    std::ofstream save(data / "SaveData0.json");
    save << R"({"ParserVersion":2,"KidID":"0","ProgressLessonID":1,"CharactersData":{"characterDatas":[)";
    for (int id = 11; id <= lastLearnt; ++id) save << (id > 11 ? "," : "") << R"({"characterID":)" << id << R"(,"proficiency":500})";
    save << "]}}";
    std::vector<std::string> args = {"--data-dir", data.string(), "--stepped-clock", "--screen", "1280x800", "--dialog-answer", "no,yes,yes",
                                     "--scene", "MainHub", "--lesson", "1", "--ui-click", "LessonButton,StartLessonButton,MiniGameButton",
                                     "--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/" + touches};
    for (const char* at : {"25", "32", "39", "46", "53"}) {
        args.push_back("--console");
        args.push_back(std::string(at) + ":Lesson.Skip force");
    }
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// A menu game run's log, walked in order: each line looked for after the one found before; a
// missing one fails the test with the whole log.
struct GameRunLog {
    std::string err;
    std::string all;

    std::size_t After(const std::string& line, std::size_t from) const {
        const std::size_t found = from == std::string::npos ? from : err.find(line, from);
        EXPECT_NE(found, std::string::npos) << line << "\n" << all;
        return found;
    }
    // The log's line from `at` to its end.
    std::string LineAt(std::size_t at) const { return at == std::string::npos ? std::string() : err.substr(at, err.find('\n', at) - at); }
    // Where the run of `game` begins, played from the hub's menu with its pack on the device.
    std::size_t RunStart(const std::string& game) const {
        const std::size_t at = After("quillora: minigame: MiniGameMenu: playing " + game, 0);
        EXPECT_EQ(all.find("小游戏资源还未下载"), std::string::npos) << "the pack was on the device";
        return After("quillora: minigame: MiniGameScene: run of " + game + " at level 0: 3 rounds", at);
    }
    // After `from`: the run ranked and scored for `wrong` of its `questions`, the result page
    // shown, and the save holding the one game of `type` with those points.
    void ExpectScored(std::size_t from, int questions, int wrong, const std::filesystem::path& data, int type) const;
    // How often `text` stands between `from` and `to`.
    int Count(const std::string& text, std::size_t from, std::size_t to) const {
        int n = 0;
        for (std::size_t at = err.find(text, from); at < to; at = err.find(text, at + 1)) ++n;
        return n;
    }
};

// The rank and the points a run of `questions` gives with `wrong` of them answered wrongly.
static std::pair<int, int> RankAndPoints(int questions, int wrong) {
    const float score = static_cast<float>(questions - wrong) / static_cast<float>(questions);
    const int rank = score >= 0.8f ? 2 : score >= 0.6f ? 1 : 0;
    const int points[] = {2, 6, 10};
    return {rank, points[rank]};
}

void GameRunLog::ExpectScored(std::size_t from, int questions, int wrong, const std::filesystem::path& data, int type) const {
    const auto [rank, points] = RankAndPoints(questions, wrong);
    const std::size_t at = After("quillora: minigame: MiniGameActivity: RecordScore.rank=" + std::to_string(rank) + " points=" + std::to_string(points), from);
    After("quillora: minigame: MiniGameMenu: result page shown", at);
    EXPECT_EQ(all.find("was never tapped"), std::string::npos) << all;
    const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
    EXPECT_EQ(save["_miniGameTypes"], nlohmann::json::array({type})) << save.dump();
    EXPECT_EQ(save["_miniGameScores"], nlohmann::json::array({points})) << save.dump();
}

// The ice-cream game from the hub's menu: a child with enough characters learnt for the game (and
// lesson 1 played first, which leaves the hub's tutorial) serves two customers. The touch script
// goes over every scoop of each question in an order that answers the first right and the second
// wrong in the deals the seed gives, and the run is ranked and scored into the save: each asked
// character's proficiency moves from 500 by +75 when it was right and -50 when it was wrong.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheIceCreamGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 33, "icecream-touches.txt", {"--seed", "2", "--seconds", "100"});
    GameRunLog log;
    log.all = RunWithRemoteContent(std::move(args), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.After(m + "MiniGameMenu: playing IceCream", 0);
    at = log.After(m + "MiniGameScene: run of IceCream at level 0: 3 rounds", at);
    log.After(m + "IcecreamSceneCtrl: the mascot Vandel may not be used; it stays away", at);
    std::map<int, int> expected;
    std::vector<bool> right;
    for (int question = 1; question <= 3; ++question) {
        at = log.After(m + "MiniGameActivity: round " + std::to_string(question) + " of 3, operation 1: asks ", at);
        ASSERT_NE(at, std::string::npos);
        const std::string asks = log.LineAt(at);
        const int id = std::stoi(asks.substr(asks.find('(') + 1));
        at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character " + std::to_string(id) + " ", at);
        ASSERT_NE(at, std::string::npos);
        right.push_back(log.LineAt(at).find(" right, ") != std::string::npos);
        expected[id] += right.back() ? 75 : -50;
    }
    for (const std::string& line : {m + "IcecreamSceneCtrl: customer 1 served", m + "IcecreamSceneCtrl: scoop 2 of 2 on the cone",
                                   m + "IcecreamSceneCtrl: customer 2 served"})
        EXPECT_NE(log.err.find(line), std::string::npos) << line;
    EXPECT_TRUE(right[0]) << "the first question's answer is in slot 1";
    EXPECT_FALSE(right[1]) << "the second question meets a wrong scoop first";
    const int wrong = static_cast<int>(std::count(right.begin(), right.end(), false));
    log.ExpectScored(at, 3, wrong, data, 13);
    const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
    std::map<int, int> saved;
    for (const auto& record : save["CharactersData"]["characterDatas"])
        if (const int id = record["characterID"].get<int>(); expected.count(id)) saved[id] = record["proficiency"].get<int>() - 500;
    EXPECT_EQ(saved, expected);
}

// The prize-claw game from the hub's menu, its pack fetched during the lesson. Its template loads
// from the pack in its own time, so the deal differs from run to run and the touch script goes
// along the buttons: each question ends with a won toy, each wrong button before it drops one,
// and what the run scores is what its right and wrong questions give.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuThePrizeClawGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 50, "prizeclaw-touches.txt",
                            {"--seconds", "150", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_PrizeClaw"});
    GameRunLog log;
    log.all = RunWithRemoteContent(std::move(args), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.RunStart("PrizeClaw");
    ASSERT_NE(at, std::string::npos);
    // Each question: any wrong buttons drop their toys, the right one wins a toy that a mascot
    // fetches, and the question is scored wrong exactly when a toy fell back.
    int wrong = 0;
    for (int question = 1; question <= 3; ++question) {
        const std::size_t asked = log.After(m + "MiniGameActivity: round " + std::to_string(question) + " of 3", at);
        const std::size_t won = log.After(m + "PrizeClawSceneCtrl: the claw wins ", asked);
        ASSERT_NE(won, std::string::npos);
        const bool dropped = log.Count("which falls back", asked, won) > 0;
        log.After(m + "PrizeClawSceneCtrl: the toy goes to ", won);
        at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character ", won);
        ASSERT_NE(at, std::string::npos);
        const std::string mark = log.LineAt(at);
        EXPECT_EQ(mark.find(" wrong, ") != std::string::npos, dropped) << mark;
        if (dropped) ++wrong;
    }
    log.ExpectScored(at, 3, wrong, data, 18);
}

// The fishing game (the sea card) from the hub's menu, its pack fetched during the lesson. The
// fish are shuffled, so the touch script goes along the fish and taps the rod above each: every
// question ends with a fish reeled in and landed, a wrong fish before it is let go and makes the
// question count wrong, and the run's score is what its right and wrong questions give.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheFishingGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 27, "fishing-touches.txt",
                            {"--seconds", "260", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_ClearSea"});
    GameRunLog log;
    log.all = RunWithRemoteContent(std::move(args), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.RunStart("ClearSea");
    ASSERT_NE(at, std::string::npos);
    int wrongQuestions = 0, wrongFish = 0;
    for (int round = 1; round <= 3; ++round) {
        at = log.After(m + "FishingSceneCtrl: round " + std::to_string(round) + " begins", at);
        ASSERT_NE(at, std::string::npos);
        for (int question = 1; question <= 3; ++question) {
            const std::size_t hooked = log.After(m + "FishingSceneCtrl: the fish is hooked; the rod waits for a tap", at);
            ASSERT_NE(hooked, std::string::npos);
            wrongFish += log.Count("a wrong fish (", at, hooked);
            at = log.After(m + "FishingSceneCtrl: the rod reels the fish in", hooked);
            at = log.After(m + "FishingSceneCtrl: the fish lands in the basket", at);
            ASSERT_NE(at, std::string::npos);
        }
        for (int question = 1; question <= 3; ++question) {
            at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character ", at);
            ASSERT_NE(at, std::string::npos);
            if (log.LineAt(at).find(" wrong, ") != std::string::npos) ++wrongQuestions;
            ++at;
        }
    }
    EXPECT_GT(wrongFish, 0) << "the walk along the shuffled fish met a wrong one";
    EXPECT_GT(wrongQuestions, 0);
    EXPECT_LE(wrongQuestions, wrongFish);
    log.ExpectScored(at, 9, wrongQuestions, data, 12);
}

// The balloon-house game from the hub's menu, its pack fetched during the lesson. The balloons are
// dealt anew at each question, so the touch script goes along them: each question ends with its
// balloon tied to the house, the house having risen, the wrong balloons tapped before it burst and
// make the question count wrong, and after the last one the house flies away.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheBalloonHouseGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 65, "balloonhouse-touches.txt",
                            {"--seed", "7", "--seconds", "100", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_BalloonHouse"});
    GameRunLog log;
    log.all = RunWithRemoteContent(std::move(args), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.RunStart("BalloonHouse");
    ASSERT_NE(at, std::string::npos);
    int wrong = 0, right = 0;
    std::size_t lastTie = 0;
    for (int question = 1; question <= 3; ++question) {
        const std::size_t asked = log.After(m + "MiniGameActivity: round " + std::to_string(question) + " of 3", at);
        const std::size_t sign = log.After(m + "BalloonHouseSceneCtrl: the sign asks ", asked);
        const std::size_t tied = log.After(m + "BalloonHouseSceneCtrl: the balloon of ", sign);
        ASSERT_NE(tied, std::string::npos);
        // Bursts come first; the question's first "the balloon of" line that is not one is the tie.
        std::size_t tie = tied;
        while (tie != std::string::npos && log.LineAt(tie).ends_with(" bursts")) tie = log.After(m + "BalloonHouseSceneCtrl: the balloon of ", tie + 1);
        ASSERT_NE(tie, std::string::npos);
        EXPECT_NE(log.LineAt(tie).find(" is tied to the house at point " + std::to_string(question)), std::string::npos) << log.LineAt(tie);
        const bool burst = log.Count(" bursts", sign, tie) > 0;
        lastTie = tie;
        at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character ", tie);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(log.LineAt(at).find(" wrong, ") != std::string::npos, burst) << log.LineAt(at);
        ++(burst ? wrong : right);
    }
    EXPECT_GT(wrong, 0) << "the walk along the balloons met a wrong one";
    // The seed mostly gives a question whose first tapped balloon is right, but not always (the
    // run's downloads keep real-time pace); BalloonHouseGameTest ties a right one for certain.
    EXPECT_EQ(wrong + right, 3);
    EXPECT_NE(log.After(m + "BalloonHouseSceneCtrl: the house flies away", lastTie), std::string::npos);
    log.ExpectScored(at, 3, wrong, data, 21);
}

// The postman game from the hub's menu, its pack fetched during the lesson. Each round's parcels
// come in on the belt once and are asked one after another; the touch script goes along them: a
// wrong parcel blinks the red lamps and makes its question count wrong, a right one is driven off
// by the small robot, and after the last parcel the arm celebrates.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuThePostmanGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 60, "postman-touches.txt",
                            {"--seed", "7", "--seconds", "190", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_Postman"});
    // The pack the console prepares during the lesson is asked for again when the menu opens the game.
    *(std::find(args.begin(), args.end(), "--dialog-answer") + 1) = "no,yes,yes,yes";
    GameRunLog log;
    log.all = RunWithRemoteContent(std::move(args), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.RunStart("Postman");
    ASSERT_NE(at, std::string::npos);
    int wrongQuestions = 0, wrongParcels = 0;
    std::size_t lastOff = 0;
    for (int round = 1; round <= 3; ++round) {
        at = log.After(m + "PostmanSceneCtrl: the belt brings in round " + std::to_string(round) + "'s parcels", at);
        ASSERT_NE(at, std::string::npos);
        for (int question = 1; question <= 3; ++question) {
            const std::size_t off = log.After(m + "PostmanSceneCtrl: the small robot drives off with the parcel of ", at);
            ASSERT_NE(off, std::string::npos);
            wrongParcels += log.Count("PostmanSceneCtrl: a wrong parcel (", at, off);
            at = lastOff = off;
        }
        EXPECT_EQ(log.Count("the belt brings in", at, log.err.find("MarkCharacterScore", at)), 0) << "the belt carries a round's parcels in once";
        for (int question = 1; question <= 3; ++question) {
            at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character ", at);
            ASSERT_NE(at, std::string::npos);
            if (log.LineAt(at).find(" wrong, ") != std::string::npos) ++wrongQuestions;
            ++at;
        }
    }
    EXPECT_GT(wrongParcels, 0) << "the walk along the parcels met a wrong one";
    EXPECT_GT(wrongQuestions, 0);
    EXPECT_LT(wrongQuestions, 9);
    // No bound of the wrong questions by the logged wrong parcels: a tap in the pause after a wrong
    // parcel is judged without the scene logging it.
    EXPECT_NE(log.After(m + "PostmanSceneCtrl: the arm celebrates the last parcel", lastOff), std::string::npos);
    log.ExpectScored(at, 9, wrongQuestions, data, 20);
}

// The dancing game from the hub's menu: a child whose learnt characters open the dancing card, the
// game's pack fetched during lesson 1. The deal is random, so the touch script goes along the
// buttons: each of the eighteen questions ends with a right button, those with wrong taps first
// count as wrong, and the run is ranked and scored into the save.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheDancingGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 39, "dancing-touches.txt",
                            {"--seconds", "350", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_DancingMachine"});
    std::string err;
    const std::string all = RunWithRemoteContent(std::move(args), err);
    const std::string m = "quillora: minigame: ";
    const GameRunLog log{err, all};
    const auto after = [&](const std::string& line, std::size_t from) { return log.After(line, from); };
    std::size_t at = log.RunStart("DancingMachine");
    ASSERT_NE(at, std::string::npos);
    after(m + "DancingSceneCtrl: countdown 3, 2, 1, go", at);
    int wrongTaps = 0, wrongQuestions = 0;
    std::size_t lastRight = 0;
    for (int round = 1; round <= 3; ++round) {
        for (int question = 1; question <= 6; ++question) {
            at = after(m + "MiniGameActivity: round " + std::to_string(round) + " of 3, operation " + std::to_string(question) + ": asks ", at);
            ASSERT_NE(at, std::string::npos);
            const std::size_t right =
                after(m + (question == 6 ? "DancingSceneCtrl: right: the win icon blinks" : "DancingSceneCtrl: right: the correct flag blinks"), at);
            ASSERT_NE(right, std::string::npos) << "round " << round << ", question " << question;
            for (std::size_t shake = err.find("Nubo shakes", at); shake < right; shake = err.find("Nubo shakes", shake + 1)) ++wrongTaps;
            at = lastRight = right;
        }
        for (int question = 1; question <= 6; ++question) {
            at = after(m + "MiniGameCtrl: MarkCharacterScore: character ", at);
            ASSERT_NE(at, std::string::npos);
            if (err.substr(at, err.find('\n', at) - at).find(" wrong, ") != std::string::npos) ++wrongQuestions;
            ++at;
        }
    }
    EXPECT_EQ(err.find(m + "DancingSceneCtrl: countdown", err.find(m + "DancingSceneCtrl: countdown") + 1), std::string::npos) << "one countdown a game";
    after(m + "DancingSceneCtrl: the last question is answered", lastRight);
    EXPECT_GT(wrongQuestions, 0) << "the walk along the buttons met a wrong one";
    EXPECT_LE(wrongQuestions, wrongTaps);
    log.ExpectScored(at, 18, wrongQuestions, data, 15);
}

// The balloon game (the bun-making card) from the hub's menu: a child whose learnt characters open
// the card, the game's pack fetched during lesson 1. The balloons drift on the physics, so the
// touch script sweeps the fenced area in each round: wrong balloons shoot off, the right one ends
// the round, and the run is ranked and scored into the save. The deal is random; a round is
// wrong when a wrong balloon came first.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheBalloonGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 44, "balloon-touches.txt",
                            {"--seconds", "150", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_MakingBun"});
    std::string err;
    const std::string all = RunWithRemoteContent(std::move(args), err);
    const std::string m = "quillora: minigame: ";
    const GameRunLog log{err, all};
    const auto after = [&](const std::string& line, std::size_t from) { return log.After(line, from); };
    std::size_t at = log.RunStart("MakingBun");
    ASSERT_NE(at, std::string::npos);
    int wrongBalloons = 0, wrongRounds = 0;
    for (int round = 1; round <= 3; ++round) {
        at = after(m + "MiniGameActivity: round " + std::to_string(round) + " of 3, operation 1: asks ", at);
        at = after(m + "BalloonSceneCtrl: the balloons are out", at);
        const std::size_t away = after(m + "BalloonSceneCtrl: the balloons float away", at);
        ASSERT_NE(away, std::string::npos) << "round " << round << " was answered";
        for (std::size_t off = err.find("BalloonChoice: a wrong balloon (", at); off < away; off = err.find("BalloonChoice: a wrong balloon (", off + 1))
            ++wrongBalloons;
        at = after(m + "MiniGameCtrl: MarkCharacterScore: character ", away);
        ASSERT_NE(at, std::string::npos);
        if (err.substr(at, err.find('\n', at) - at).find(" wrong, ") != std::string::npos) ++wrongRounds;
    }
    EXPECT_LE(wrongRounds, wrongBalloons);
    EXPECT_LE(wrongBalloons, 9) << "at most three wrong balloons a round";
    log.ExpectScored(at, 3, wrongRounds, data, 16);
}

// One egg game's rounds in a run's log from `at`: each round's right egg cracks at its first two
// hits and opens at its third, exactly once each; the rounds but the last end behind the curtain,
// the last with the final reward. Answers how many rounds were scored wrong and where the walk is.
static std::pair<int, std::size_t> WalkEggRounds(const GameRunLog& log, std::size_t at) {
    const std::string m = "quillora: minigame: ";
    int wrongRounds = 0;
    for (int round = 1; round <= 3; ++round) {
        at = log.After(m + "MiniGameActivity: round " + std::to_string(round) + " of 3, operation 1: asks ", at);
        if (at == std::string::npos) return {wrongRounds, at};
        const std::string asked = log.LineAt(at).substr(log.LineAt(at).find("asks ") + 5);
        const std::string name = asked.substr(0, asked.find(' '));
        const std::size_t asks = log.After(m + "ShootingSceneCtrl: the parrot asks ", at);
        const std::size_t opened = log.After(m + "EggChoice: the egg of " + name + " opens", asks);
        if (opened == std::string::npos) return {wrongRounds, opened};
        for (int hit = 1; hit <= 3; ++hit)
            EXPECT_EQ(log.Count(m + "ShootingActivity: a shot hits the egg of " + name + " (" + std::to_string(hit) + " of 3)", asks, opened), 1)
                << "round " << round << ", hit " << hit;
        EXPECT_EQ(log.Count("a shot hits the egg of " + name + " (4 of 3)", asks, log.err.size()), 0) << "no fourth hit";
        const std::size_t end = log.After(m + (round < 3 ? "ShootingSceneCtrl: the curtain closes" : "FinalReward: the final reward plays"), opened);
        at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character ", end);
        if (at == std::string::npos) return {wrongRounds, at};
        const bool wrong = log.LineAt(at).find(" wrong, ") != std::string::npos;
        // A wrong egg hit before the right one opened makes the round wrong, and only that.
        EXPECT_EQ(wrong, log.Count(m + "ShootingActivity: a shot hits a wrong egg", asks, opened) > 0)
            << "round " << round;
        if (round == 1) {
            EXPECT_TRUE(wrong) << "the first round's passes hit every wrong egg before the right one opens";
        }
        wrongRounds += wrong ? 1 : 0;
    }
    EXPECT_EQ(log.Count(m + "FinalReward: the final reward plays", 0, log.err.size()), 1);
    return {wrongRounds, at};
}

// The egg game from the hub's menu: a child whose learnt characters open the egg card, the game's
// pack fetched during lesson 1. The deal is random, so the touch script shoots every egg slot
// three times a round: a wrong egg breaks at its first hit, the right one opens at its third, and
// the run is ranked and scored into the save.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheEggGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 15, "shootegg-touches.txt",
                            {"--seconds", "110", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_ShootEgg"});
    std::string err;
    const std::string all = RunWithRemoteContent(std::move(args), err);
    const GameRunLog log{err, all};
    const std::size_t start = log.RunStart("ShootEgg");
    ASSERT_NE(start, std::string::npos);
    EXPECT_NE(err.find("ShootingActivity: a shot at ", start), std::string::npos) << "a shot at an empty slot hits nothing";
    const auto [wrongRounds, at] = WalkEggRounds(log, start);
    ASSERT_NE(at, std::string::npos);
    log.ExpectScored(at, 3, wrongRounds, data, 9);
}

// The daily practice after a lesson, reached with the console's task jump as the hub's task board
// would reach it: the practice of lesson 9 is open, so the jump fetches the games' pack and the
// mini-game scene plays the egg game in the practice context to its end and back to the hub.
TEST_F(QuilloraRunnerTest, TheDailyPracticeAfterALessonPlaysTheEggGame) {
    const auto data = root / "data";
    std::filesystem::create_directories(data);
    {
        // Lessons 1 to 8 learned and practised, lesson 9 learned, lesson 10 reached.
        std::ofstream save(data / "SaveData0.json");
        save << R"({"ParserVersion":2,"KidID":"0","ProgressLessonID":10,"LessonsData":{"lessonDatas":[)";
        for (int id = 1; id <= 10; ++id) save << (id > 1 ? "," : "") << R"({"ID":)" << id << R"(,"state":)" << (id < 9 ? 40 : id == 9 ? 30 : 10) << R"(,"LessonFinishTime":0})";
        save << R"(],"challengeData":[],"IsInTutorial":false},"CharactersData":{"characterDatas":[)";
        for (int id = 1; id <= 20; ++id) save << (id > 1 ? "," : "") << R"({"characterID":)" << id << R"(,"proficiency":500})";
        save << "]}}";
    }
    std::string err;
    const std::string all = RunWithRemoteContent({"--data-dir", data.string(), "--stepped-clock", "--seconds", "60", "--screen", "1280x800", "--dialog-answer",
                                                  "no,yes,yes", "--scene", "MainHub", "--console", "12:LessonTask.Jump PracticeAfterLesson 9", "--touch-script",
                                                  std::string(QUILLORA_SOURCE_DIR) + "/docs/shootegg-practice-touches.txt"},
                                                 err);
    const GameRunLog log{err, all};
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.After("quillora: LessonTask: jumping to PracticeAfterLesson of lesson 9 (open)", 0);
    at = log.After("Audio: started 'Task05'", at);
    at = log.After("Loader: Start to load scene MiniGame.", at);
    at = log.After(m + "MiniGameScene: run of ShootEgg at level 0: 3 rounds", at);
    ASSERT_NE(at, std::string::npos);
    const auto [wrongRounds, end] = WalkEggRounds(log, at);
    ASSERT_NE(end, std::string::npos);
    log.After(m + "MiniGameActivity: RecordScore.score=", end);
    EXPECT_EQ(err.find(m + "MiniGameActivity: RecordScore.rank=", end), std::string::npos) << "a practice is not ranked";
    log.After("Loader: Start to load scene MainHub.", end);
}

// The surfing game from the hub's menu, its pack fetched during lesson 1. Nubo surfs from scene to
// scene of the course; the buoys are dealt anew in each round, so the touch script taps each of
// them once the round's buoys are up: wrong buoys before the right one shake and sink and make the
// round count wrong, the right one sparkles, and after the last round the run is scored.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheSurfingGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 22, "surfing-touches.txt",
                            {"--seconds", "100", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_Surfing"});
    GameRunLog log;
    log.all = RunWithRemoteContent(std::move(args), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.RunStart("Surfing");
    ASSERT_NE(at, std::string::npos);
    log.After(m + "NuboSurfingSceneCtrl: the course has 2 stages for 3 rounds", at);
    int wrong = 0;
    for (int round = 1; round <= 3; ++round) {
        const std::size_t asked = log.After(m + "MiniGameActivity: round " + std::to_string(round) + " of 3", at);
        const std::size_t surfs = log.After(m + "NuboSurfingSceneCtrl: Nubo surfs to the ", asked);
        const std::size_t up = log.After(m + "NuboSurfingSceneCtrl: the buttons are up", surfs);
        const std::size_t right = log.After(m + "SurfingChoice: the button of ", up);
        ASSERT_NE(right, std::string::npos);
        std::size_t sparkle = right;
        while (sparkle != std::string::npos && !log.LineAt(sparkle).ends_with(" sparkles")) sparkle = log.After(m + "SurfingChoice: the button of ", sparkle + 1);
        ASSERT_NE(sparkle, std::string::npos);
        const bool sank = log.Count(" shakes and sinks", up, sparkle) > 0;
        EXPECT_LE(log.Count(" shakes and sinks", up, sparkle), 2) << "three buoys, one of them right";
        at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character ", sparkle);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(log.LineAt(at).find(" wrong, ") != std::string::npos, sank) << log.LineAt(at);
        if (sank) ++wrong;
    }
    EXPECT_EQ(log.Count("NuboSurfingSceneCtrl: Nubo waves hello", 0, std::string::npos), 1) << "only in the first scene";
    log.After(m + "NuboSurfingSceneCtrl: the last round is over; Nubo surfs to the middle", at);
    log.ExpectScored(at, 3, wrong, data, 11);
}

// The honey-bee game from the hub's menu, its pack fetched during lesson 1. The bees wander, so the
// touch script sweeps the meadow and carries whatever bee it finds from board to board: every bee
// of a round settles on its own board, a bee first dropped on another board makes its own
// character count wrong (not the board's), and the run is scored for every character of its rounds.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheHoneyBeeGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 57, "honeybee-touches.txt",
                            {"--seconds", "640", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_HoneyBee"});
    GameRunLog log;
    log.all = RunWithRemoteContent(std::move(args), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.RunStart("HoneyBee");
    ASSERT_NE(at, std::string::npos);
    int questions = 0, wrong = 0;
    std::set<std::string> wrongBees;
    for (int round = 1; round <= 3; ++round) {
        const std::size_t asked = log.After(m + "MiniGameActivity: round " + std::to_string(round) + " of 3: asks ", at);
        ASSERT_NE(asked, std::string::npos);
        const std::size_t dealt = log.After(m + "HoneyBeeSceneCtrl: the round's characters: ", asked);
        ASSERT_NE(dealt, std::string::npos);
        const int characters = log.Count(" on board ", dealt, dealt + log.LineAt(dealt).size());
        const std::size_t out = log.After(m + "HoneyBeeSceneCtrl: the bees are out", dealt);
        const std::size_t done = log.After(m + "HoneyBeeSceneCtrl: every bee has found its board", out);
        ASSERT_NE(done, std::string::npos) << "round " << round;
        EXPECT_EQ(log.Count("HoneyBeeAttachActivity: the bee of ", out, done) - log.Count(" is dropped on the board of ", out, done) -
                      log.Count(" is let go on the meadow", out, done),
                  characters)
            << "each bee settles once";
        std::set<std::string> roundWrong;
        const std::string drop = m + "HoneyBeeAttachActivity: the bee of ";
        for (std::size_t d = log.err.find(drop, out); d < done; d = log.err.find(drop, d + 1)) {
            const std::string line = log.LineAt(d);
            if (line.find(" is dropped on the board of ") != std::string::npos) roundWrong.insert(line.substr(drop.size(), line.find(" is dropped") - drop.size()));
        }
        at = done;
        int marked = 0;
        for (int k = 0; k < characters; ++k) {
            at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character ", at);
            ASSERT_NE(at, std::string::npos);
            if (log.LineAt(at).find(" wrong, ") != std::string::npos) ++marked;
            ++at;
        }
        EXPECT_EQ(marked, static_cast<int>(roundWrong.size())) << "one wrong mark for each bee dropped wrongly";
        questions += characters;
        wrong += marked;
        wrongBees.insert(roundWrong.begin(), roundWrong.end());
    }
    const std::size_t result = log.After(m + "MiniGameMenu: after the game, right: ", at);
    const std::string summary = log.LineAt(result);
    for (const auto& bee : wrongBees) EXPECT_NE(summary.find(" " + bee + "-50"), std::string::npos) << "the wrongly dropped bee's character: " << summary;
    log.ExpectScored(at, questions, wrong, data, 19);
}

// The arguments of a run that starts in the lesson map and, at 10 s, plays a template no game type
// names through the console's MiniGame.PlayTemplate, on a child who has learnt characters 11 to 29
// at 500; it quits as the hub comes back after the game.
static std::vector<std::string> TemplateGameRun(const std::filesystem::path& data, const std::string& address, const std::string& touches,
                                                int seconds) {
    std::filesystem::create_directories(data);
    std::ofstream save(data / "SaveData0.json");
    save << R"({"ParserVersion":2,"KidID":"0","ProgressLessonID":1,"CharactersData":{"characterDatas":[)";
    for (int id = 11; id <= 29; ++id) save << (id > 11 ? "," : "") << R"({"characterID":)" << id << R"(,"proficiency":500})";
    save << "]}}";
    return {"--data-dir", data.string(), "--seed", "7", "--stepped-clock", "--seconds", std::to_string(seconds), "--screen", "1280x800",
            // no: the eye protection; yes: the mascots' pack, which the game's scene loads its guides from
            "--dialog-answer", "no,yes", "--scene", "LessonSelect", "--quit-at-scene", "MainHub", "--console", "10:MiniGame.PlayTemplate " + address,
            "--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/" + touches};
}

// The memory challenge from the console: each round's six cards are looked at and turned back,
// a wrong pair is turned back without marking anything, the three pairs are found, and the run
// scores every character of its rounds right. Typeless, it keeps no points in the save's score map.
TEST_F(QuilloraRunnerTest, FromTheConsoleTheMemoryChallengePlaysToItsEndAndScoresItsCharacters) {
    const auto data = root / "data";
    GameRunLog log;
    log.all = RunWithRemoteContent(TemplateGameRun(data, "MiniGame/GamePrefabs/MiniGame_MemoryChallenge", "memorychallenge-touches.txt", 150), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.After(m + "MiniGameScene: run of template MiniGame_MemoryChallenge at level 0: 3 rounds", 0);
    for (int round = 1; round <= 3; ++round) {
        at = log.After(m + "MemoryChallengeSceneCtrl: round " + std::to_string(round) + ": 6 cards, 3 pairs, dealt ", at);
        at = log.After(m + "MemoryChallengeSceneCtrl: the cards are face down", at);
        const std::size_t wrong = log.After(m + "MemoryChallengeGame: no pair: ", at);
        const std::size_t done = log.After(m + "MemoryChallengeGame: every pair found", wrong);
        EXPECT_EQ(log.Count(m + "MemoryChallengeGame: a pair of ", at, done), 3);
        at = log.After(m + "MemoryChallengeSceneCtrl: the round's pairs are all found; " + (round < 3 ? "on to the next round" : "the last round"), done);
        const std::size_t next = log.err.find(m + "MemoryChallengeSceneCtrl: round " + std::to_string(round + 1), at);
        EXPECT_EQ(log.Count(" right, operation 0", at, next), 3) << "each character of the round right once";
    }
    EXPECT_EQ(log.Count(" wrong, operation", 0, log.err.size()), 0) << "a wrong pair marks nothing";
    at = log.After(m + "MiniGameActivity: RecordScore.rank=2 points=0: template MiniGame_MemoryChallenge has no game type to keep a score", at);
    log.After(m + "MiniGameScene: run of template MiniGame_MemoryChallenge ended: rank 2, right answers 9", at);
    log.After("quillora: reached MainHub after ", at);
    const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
    // The level is looked up on the borrowed type, which enters it at 0; no points are added.
    EXPECT_EQ(save["_miniGameTypes"], nlohmann::json::array({4})) << save.dump();
    EXPECT_EQ(save["_miniGameScores"], nlohmann::json::array({0})) << save.dump();
    int raised = 0;
    for (const auto& record : save["CharactersData"]["characterDatas"]) raised += record["proficiency"].get<int>() > 500;
    EXPECT_EQ(raised, 9) << save.dump();
}

// The choose-by-sound game's two scenes from the console, whatever the deal: the finger goes along
// the choices at each question, so each question meets its answer, after wrong ones unless it
// stands first. The dough scene scores each asked character (wrong after a wrong tap); the feeding
// scene scores none. Both rank the run by the first-try answers and keep no points.
static void ExpectChooseBySoundRun(char scene, const std::filesystem::path& data, const GameRunLog& log) {
    const std::string m = "quillora: minigame: ";
    const std::string name = std::string("MiniGame_ChooseBySound_") + scene;
    {
        std::size_t at = log.After(m + "MiniGameScene: run of template " + name + " at level 0: 3 rounds", 0);
        int firstTry = 0;
        for (int round = 1; round <= 3; ++round) {
            at = log.After(m + "ChooseBySound: round " + std::to_string(round) + " of 3: asks ", at);
            // The dough scene prepares its first question again in its intro: the last one counts.
            const std::size_t open = log.After(m + "ChooseBySound: taps are open", at);
            ASSERT_NE(open, std::string::npos);
            const std::string asked = log.LineAt(log.err.rfind(m + "ChooseBySound: round " + std::to_string(round) + " of 3: asks ", open));
            ASSERT_NE(asked.find("in slot "), std::string::npos);
            const int slot = asked[asked.find("in slot ") + 8] - '0';
            at = open;
            const std::size_t right = log.After(m + "ChooseBySound: slot " + std::to_string(slot) + " (", at);
            // The choices before the answer are tapped first (one may fall in its neighbour's wobble).
            const int wrong = log.Count(" is wrong", at, right);
            EXPECT_LE(wrong, slot - 1);
            firstTry += wrong == 0;
            EXPECT_NE(log.LineAt(right).find(wrong == 0 ? "is right at the first try" : "is right after a wrong one"), std::string::npos) << log.LineAt(right);
            const std::size_t next = log.err.find(m + "ChooseBySound: round ", right);
            EXPECT_EQ(log.Count("MarkCharacterScore: character ", right, next), scene == 'A' ? 1 : 0);
            if (scene == 'A') {
                EXPECT_EQ(log.Count(" wrong, operation 0", right, next), wrong > 0 ? 1 : 0);
            }
            at = right;
        }
        const auto [rank, points] = RankAndPoints(3, 3 - firstTry);
        (void)points;
        at = log.After(m + "MiniGameActivity: RecordScore.rank=" + std::to_string(rank) + " points=0: template " + name + " has no game type", at);
        log.After("quillora: reached MainHub after ", at);
        const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
        EXPECT_EQ(save["_miniGameScores"], nlohmann::json::array({0})) << save.dump();
        if (scene == 'B') {
            for (const auto& record : save["CharactersData"]["characterDatas"]) EXPECT_EQ(record["proficiency"].get<int>(), 500) << "the feeding scene scores nothing";
        }
    }
}

TEST_F(QuilloraRunnerTest, FromTheConsoleTheChooseBySoundDoughScenePlaysToItsEnd) {
    const auto data = root / "data";
    GameRunLog log;
    log.all = RunWithRemoteContent(TemplateGameRun(data, "MiniGame/GamePrefabs/MiniGame_ChooseBySound_A", "choosebysound-a-touches.txt", 80), log.err);
    ExpectChooseBySoundRun('A', data, log);
}

TEST_F(QuilloraRunnerTest, FromTheConsoleTheChooseBySoundFeedingScenePlaysToItsEnd) {
    const auto data = root / "data";
    GameRunLog log;
    log.all = RunWithRemoteContent(TemplateGameRun(data, "MiniGame/GamePrefabs/MiniGame_ChooseBySound_B", "choosebysound-b-touches.txt", 80), log.err);
    ExpectChooseBySoundRun('B', data, log);
}

// The drawing game from the console, whatever the deal: at each question the brush is tapped once
// the question opens (a question after the first is laid out at once and opened again 2 s later),
// the choices appear, and the finger goes along them, so every choice before the answer is wrong
// and counts the question wrong. Typeless, it keeps no points; each asked character is scored.
TEST_F(QuilloraRunnerTest, FromTheConsoleTheDrawingGamePlaysToItsEndAndScoresItsCharacters) {
    const auto data = root / "data";
    GameRunLog log;
    log.all = RunWithRemoteContent(TemplateGameRun(data, "MiniGame/GamePrefabs/MiniGame_Drawing", "drawing-touches.txt", 60), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.After(m + "MiniGameScene: run of template MiniGame_Drawing at level 0: 3 rounds", 0);
    int wrongQuestions = 0, wrongTaps = 0;
    for (int round = 1; round <= 3; ++round) {
        at = log.After(m + "MiniGameActivity: round " + std::to_string(round) + " of 3, operation 1: asks ", at);
        const std::string asked = log.LineAt(at);
        ASSERT_NE(asked.find("in slot "), std::string::npos) << asked;
        const int slot = asked[asked.find("in slot ") + 8] - '0';
        const std::string id = asked.substr(asked.find(" (") + 2, asked.find(')') - asked.find(" (") - 2);
        if (round > 1) at = log.After(m + "DrawingSceneCtrl: the next question is laid out: ", at);
        at = log.After(m + "DrawingSceneCtrl: the question opens: ", at);
        at = log.After(m + "DrawingSceneCtrl: the task is done: the choices appear", at);
        at = log.After(m + "DrawingSceneCtrl: the choices take taps", at);
        const std::size_t right = log.After(m + "ReloadableDrawing: slot " + std::to_string(slot) + " (", at);
        EXPECT_NE(log.LineAt(right).find(") is right"), std::string::npos) << log.LineAt(right);
        const int wrong = log.Count(") is wrong", at, right);
        EXPECT_EQ(wrong, slot - 1) << "each choice before the answer is taken and wrong";
        wrongTaps += wrong;
        wrongQuestions += wrong > 0;
        at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character " + id + (wrong > 0 ? " wrong" : " right") + ", operation 0", right);
    }
    EXPECT_GT(wrongTaps, 0) << "the seeded deal has an answer past the first slot";
    const auto [rank, points] = RankAndPoints(3, wrongQuestions);
    (void)points;
    at = log.After(m + "MiniGameActivity: RecordScore.rank=" + std::to_string(rank) + " points=0: template MiniGame_Drawing has no game type to keep a score", at);
    log.After(m + "MiniGameScene: run of template MiniGame_Drawing ended: rank " + std::to_string(rank) + ", right answers " + std::to_string(3 - wrongQuestions), at);
    log.After("quillora: reached MainHub after ", at);
    const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
    EXPECT_EQ(save["_miniGameScores"], nlohmann::json::array({0})) << save.dump();
    int raised = 0, lowered = 0;
    for (const auto& record : save["CharactersData"]["characterDatas"]) {
        raised += record["proficiency"].get<int>() > 500;
        lowered += record["proficiency"].get<int>() < 500;
    }
    EXPECT_EQ(raised, 3 - wrongQuestions) << save.dump();
    EXPECT_EQ(lowered, wrongQuestions) << save.dump();
}

// The eat-bun game from the hub's menu: a child with enough characters learnt for the game (and
// lesson 1 played first) feeds Nubo three buns. The touch script carries every bun to the mouth:
// in the first round all at once, so a wrong bun lands on the mouth whatever the deal; later one
// after the other. Each wrong bun on the mouth flies back to the steamer and counts the round's
// character wrong once, however many wrong buns there were; the right bun is eaten and ends the
// round; the run is ranked and scored into the save under type 17.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheEatBunGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 47, "eatbun-touches.txt",
                            {"--seconds", "130", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_EatingBun"});
    GameRunLog log;
    log.all = RunWithRemoteContent(std::move(args), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.RunStart("EatingBun");
    ASSERT_NE(at, std::string::npos);
    int wrong = 0;
    for (int round = 1; round <= 3; ++round) {
        const std::string head = m + "MiniGameActivity: round " + std::to_string(round) + " of 3, operation 1: asks ";
        const std::size_t asked = log.After(head, at);
        ASSERT_NE(asked, std::string::npos) << "round " << round;
        // "asks 你 (42), ...": the character and its id.
        const std::string line = log.LineAt(asked).substr(head.size());
        const std::string name = line.substr(0, line.find(' '));
        const std::string id = line.substr(line.find('(') + 1, line.find(')') - line.find('(') - 1);
        const std::size_t ready = log.After(m + "EatBaoziSceneCtrl: the buns are ready: find " + name, asked);
        const std::size_t right = log.After(m + "DynamicAttach: the bun of " + name + " goes into the mouth: right", ready);
        const std::size_t eaten = log.After(m + "EatBaoziSceneCtrl: Nubo eats the bun of " + name, right);
        const std::size_t over = log.After(m + "EatBaoziSceneCtrl: the round is over", eaten);
        ASSERT_NE(over, std::string::npos) << "round " << round;
        const int wrongDrops = log.Count("goes into the mouth: wrong for " + name, ready, over);
        if (round == 1) {
            EXPECT_GE(wrongDrops, 1) << "the buns went to the mouth together";
        }
        EXPECT_EQ(log.Count(" is back in the steamer", ready, over), wrongDrops + log.Count(" is let go beside the mouth", ready, over))
            << "every bun that was not eaten flies home";
        EXPECT_EQ(log.Count("goes into the mouth: right", ready, over), 1);
        at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character " + id + (wrongDrops > 0 ? " wrong" : " right"), over);
        ASSERT_NE(at, std::string::npos) << "round " << round;
        if (wrongDrops > 0) ++wrong;
    }
    log.ExpectScored(at, 3, wrong, data, 17);
}

// A game whose pack is not on the device, from the hub's menu as a child who has left the
// tutorial reaches it through the start button: the card's download dialog lies over the menu and
// takes the Download tap, the pack comes from the loopback server, and the game plays to its end,
// is scored into the save and leads back to the menu's result page.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuAGameIsDownloadedThroughItsDialogAndPlayed) {
    const auto data = root / "data";
    std::filesystem::create_directories(data);
    {
        std::ofstream save(data / "SaveData0.json");
        save << R"({"ParserVersion":2,"KidID":"0","ProgressLessonID":2,"LessonsData":{"lessonDatas":[{"ID":1,"state":40,"LessonFinishTime":0},)"
             << R"({"ID":2,"state":10,"LessonFinishTime":0}]},"CharactersData":{"characterDatas":[)";
        for (int id = 1; id <= 65; ++id) save << (id > 1 ? "," : "") << R"({"characterID":)" << id << R"(,"proficiency":500})";
        save << "]}}";
    }
    GameRunLog log;
    // Offline for the data fetch (the first answer plays offline); the second answers the dialog.
    log.all = RunWithRemoteContent({"--data-dir", data.string(), "--stepped-clock", "--seconds", "70", "--screen", "1280x800", "--seed",
                                    "7", "--dialog-answer", "no,yes", "--ui-click", "StartButton,MiniGameButton,MiniGame_BalloonHouse",
                                    "--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/minigame-download-touches.txt"},
                                   log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.After("quillora: hub: MiniGame opened at ", 0);
    at = log.After(m + "MiniGameMenu: playing BalloonHouse", at);
    at = log.After("quillora: download dialog: request \"下载提示\": 小游戏资源还未下载。", at);
    EXPECT_NE(log.all.find("answering the download request with yes (a tap on its right button)"), std::string::npos) << log.all;
    at = log.After("quillora: download dialog: progress ", at);
    at = log.After(m + "MiniGameScene: run of BalloonHouse at level 0: 3 rounds", at);
    at = log.After("quillora: loader: FadeOutFinish (MainHub -> MiniGame)", at);
    at = log.After(m + "MiniGameScene: run of BalloonHouse ended: rank ", at);
    log.After(m + "MiniGameMenu: result page shown", at);
    EXPECT_EQ(log.all.find("was never tapped"), std::string::npos) << log.all;
    const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
    EXPECT_EQ(save["_miniGameTypes"], nlohmann::json::array({21})) << save.dump();
}

}  // namespace
