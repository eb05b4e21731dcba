#include <algorithm>

#include "RunnerFixture.h"

namespace {

using quillora_runner_test::QuilloraRunnerTest;

// The chapter-1 challenge (lesson 6) played to its end with its touch script, for a child who has
// learnt its twenty characters: review time's twenty cards (one opened onto its character's page
// and closed again), the five rolled questions (among them a
// sentence question, filled from the sentences of the lessons that teach the characters), the
// points, the ending and the exit to the hub. The save file then holds the challenge's best score
// and grasp records; the characters answered have moved off their 500, the others have not.
TEST_F(QuilloraRunnerTest, TheFirstChallengePlaysReviewQuestionsAndEndingAndSavesGraspAndProficiency) {
    const auto data = root / "data";
    const std::string err = PlayTheFirstChallenge(data, 54);
    std::size_t at = 0;
    for (const std::string line : {"quillora: ReviewTimeActivity: 20 cards on 3 lines, in 4 rows", "quillora: ChooseQuestionBoard: rolled ",
                                   "quillora: ChallengeQuestionController: 5 questions ready",
                                   "quillora: activity ReviewTime (ReviewTimeActivity) started",
                                   "quillora: ReviewTimeActivity: the cards show their grasp",
                                   // The script opens 日's card, and goes back to the cards before it starts.
                                   "quillora: ReviewTapObject: the card of 日 opens its page", "quillora: ReviewCharacterPage: 日 with ",
                                   "quillora: ReviewCharacterPage: back to the cards", "quillora: ReviewTimeActivity: start",
                                   "quillora: activity Challenge (ChallengeActivity) started",
                                   "quillora: ChooseQuestionBoard: slot 1 (ConnectWord) unlocked", "quillora: ChooseQuestionBoard: slot 1 entered",
                                   // Seed 54 rolls connect words first: three rounds of two word halves dragged back,
                                   // one onto the template's card and one onto its copy.
                                   "quillora: ChallengeQuestionController: question 1 ChallengeConnectWords(Clone) starts",
                                   "quillora: ChallengeConnectWordsActivity: word halves to match: 2",
                                   "quillora: ChallengeConnectWordsActivity: every half is back, with the reward",
                                   "quillora: ChallengeConnectWordsActivity: word halves to match: 2",
                                   "quillora: ChallengeConnectWordsActivity: every half is back, with the reward",
                                   "quillora: ChallengeConnectWordsActivity: word halves to match: 2",
                                   "quillora: ChallengeConnectWordsActivity: every half is back, with the reward",
                                   "quillora: ChooseQuestionBoard: slot 1 earned 3 points",
                                   "quillora: ChooseQuestionBoard: slot 2 entered", "quillora: ChooseQuestionBoard: slot 3 (FillSentenceByCharacter) unlocked",
                                   "quillora: ChooseQuestionBoard: slot 3 entered",
                                   // Its third is a sentence question: three sentences, each with the right card dragged in at last.
                                   "quillora: ChallengeQuestionController: question 3 ChallengeCharacterSentence(Clone) starts",
                                   "quillora: GeneralInteractActivity: Round1 sentence ", "on Blank(", "): Success",
                                   "quillora: GeneralInteractActivity: Round2 sentence ", "on Blank(", "): Success",
                                   "quillora: GeneralInteractActivity: Round3 sentence ", "on Blank(", "): Success",
                                   "quillora: ChooseQuestionBoard: slot 3 earned 3 points",
                                   "quillora: ChooseQuestionBoard: slot 4 entered", "quillora: ChooseQuestionBoard: slot 5 entered",
                                   "quillora: ChooseQuestionBoard: slot 5 earned", "quillora: activity Challenge (ChallengeActivity) finished",
                                   "quillora: Lesson: set lesson done flag by ChallengeEndingSection",
                                   // The first run beats the best of none: the badge, then the buttons.
                                   "quillora: ChallengeEndingSection: star 1 fills", "quillora: ChallengeEndingSection: score ",
                                   "quillora: ChallengeEndingSection: the new-record badge shows",
                                   "quillora: ChallengeEndingSection: the buttons move in ", "quillora: ChallengeEndingSection: replay or exit",
                                   "quillora: ChallengeEndingSection: exit", "quillora: lesson 6 ended (lesson done); to the hub"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << err;
    }
    EXPECT_EQ(err.find("cannot be filled"), std::string::npos) << "every question is filled";
    {
        // The card flips its page open with its sound, and the way back flips it shut.
        const std::size_t shown = err.find("quillora: ReviewTimeActivity: the cards show their grasp");
        const std::size_t started = err.find("quillora: ReviewTimeActivity: start", shown);
        std::size_t flips = 0;
        for (std::size_t p = err.find("started 'SFX_CL_Review_CardFlipping'", shown); p < started; p = err.find("started 'SFX_CL_Review_CardFlipping'", p + 1))
            ++flips;
        EXPECT_EQ(flips, 2u) << err.substr(shown, started - shown);
    }
    for (const int round : {1, 2, 3})
        for (const char* card : {"on Card: Success", "on Card(Clone): Success"})
            EXPECT_NE(err.find("GeneralInteractActivity: Round" + std::to_string(round) + " drop of WordHalf " + card), std::string::npos)
                << round << " " << card;
    // The sentence question's three characters, each with one of its sentences to fill with it.
    std::size_t sentences = 0;
    for (std::size_t from = 0; (from = err.find("quillora: ChallengeSentenceActivity: sentence ", from)) != std::string::npos; ++from) ++sentences;
    EXPECT_EQ(sentences, 3u) << err;
    EXPECT_NE(err.find("quillora: ChallengeActivity: character "), std::string::npos);
    EXPECT_NE(err.find("quillora: ChallengeScoreHandler: round passed"), std::string::npos);

    const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
    const nlohmann::json* challenge = nullptr;
    for (const auto& record : save["LessonsData"]["challengeData"])
        if (record["LessonId"].get<int>() == 6) challenge = &record;
    ASSERT_NE(challenge, nullptr) << save.dump();
    // Every round of the five questions is answered right at last.
    EXPECT_EQ((*challenge)["Score"].get<int>(), 15);
    const auto ids = (*challenge)["CharacterList"].get<std::vector<int>>();
    const auto statuses = (*challenge)["CharacterStatusList"].get<std::vector<int>>();
    ASSERT_EQ(ids.size(), 20u);
    ASSERT_EQ(statuses.size(), ids.size());
    std::map<int, int> proficiency;
    for (const auto& record : save["CharactersData"]["characterDatas"])
        proficiency[record["characterID"].get<int>()] = record["proficiency"].get<int>();
    int grasped = 0;
    int moved = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (statuses[i] == 1) ++grasped;
        if (proficiency[ids[i]] != 500) ++moved;
        // A character never asked keeps both its record and its proficiency.
        if (statuses[i] == 0) { EXPECT_EQ(proficiency[ids[i]], 500) << "character " << ids[i]; }
    }
    EXPECT_GE(grasped, 3);
    EXPECT_GE(moved, 3) << "answers move proficiency by their bands";
}

// The marks a practice run logged ("CharactersData: mark character N correct." or "wrong."),
// applied from proficiency 500 as the learning data applies them, are what the save of
// characters 1 to `count` holds; answers how many marks each character got.
static std::map<int, int> SavedMarks(const std::string& err, const std::filesystem::path& data, int count) {
    std::map<int, int> expected, marks;
    for (int id = 1; id <= count; ++id) expected[id] = 500;
    const std::string mark = "CharactersData: mark character ";
    for (std::size_t p = err.find(mark); p != std::string::npos; p = err.find(mark, p + 1)) {
        std::size_t end = 0;
        const int id = std::stoi(err.substr(p + mark.size()), &end);
        const bool right = err.compare(p + mark.size() + end, 9, " correct.") == 0;
        int& value = expected[id];
        const int band = value <= 300 ? 0 : value <= 500 ? 1 : value <= 699 ? 2 : 3;
        value = std::clamp(value + (right ? std::array{100, 75, 50, 25}[band] : -std::array{25, 50, 75, 100}[band]), 100, 900);
        ++marks[id];
    }
    const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
    std::map<int, int> saved;
    for (const auto& record : save["CharactersData"]["characterDatas"]) saved[record["characterID"].get<int>()] = record["proficiency"].get<int>();
    EXPECT_EQ(saved, expected);
    return marks;
}

// Practice 1 (catalogue lesson 3) for a child who has learnt lessons 1 and 2, with the touch script
// the content tool writes for it: the first-time intro, the jam game (each piping carried along the
// cakes), the five decorating rounds on the jam game's cakes and the ending. The log shows each
// game's lines, every cake and round gives its character exactly one mark, and the save holds the
// proficiency those marks make from 500.
TEST_F(QuilloraRunnerTest, PracticeOnePlaysItsIntroJamGameDecoratingRoundsAndEndingAndSavesTheMarks) {
    const auto data = root / "data";
    std::filesystem::create_directories(data);
    {
        nlohmann::json save = {{"ParserVersion", 2}, {"KidID", "0"}, {"ProgressLessonID", 3}};
        for (int id = 1; id <= 10; ++id)
            save["CharactersData"]["characterDatas"].push_back({{"characterID", id}, {"proficiency", 500}, {"isStrengthen", false}, {"dataVersion", 1}});
        save["LessonsData"]["lessonDatas"] = {{{"ID", 1}, {"state", 40}, {"LessonFinishTime", 0}}, {{"ID", 2}, {"state", 40}, {"LessonFinishTime", 0}}};
        std::ofstream(data / "SaveData0.json") << save.dump();
    }
    const std::string err = RunServedLesson(data, 3, 125, {"--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/practice-1-touches.txt"});
    std::size_t at = 0;
    const auto expectInOrder = [&](const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            at = err.find(line, at);
            ASSERT_NE(at, std::string::npos) << line << "\n" << err;
        }
    };
    const std::string q = "quillora: ";
    expectInOrder({q + "Lesson: SetupLessonParameters, setup lesson 3", q + "activity Intro (PracticeIntro) started", q + "PracticeIntro: first intro",
                   q + "PracticeIntro: Tobrik Talk, Tobrik_PracticeIntro1", q + "PracticeIntro: Nubo Happy2, Nubo_PracticeIntro4",
                   q + "activity Intro (PracticeIntro) finished", q + "activity JamGame (JamActivity) started", q + "JamActivity: the pipings are in place"});
    const std::size_t jamFrom = at;
    expectInOrder({q + "JamActivity: every cake is full", q + "activity JamGame (JamActivity) finished"});
    const std::string jam = err.substr(jamFrom, at - jamFrom);
    for (const char* c : {"一", "二", "三", "十", "人"}) EXPECT_NE(jam.find(q + "Cake: the cake of " + c + " is full"), std::string::npos) << c;
    const char* rounds[] = {"大", "二", "日", "十", "山"};
    for (int r = 0; r < 5; ++r) {
        const std::string c = rounds[r];
        expectInOrder({q + "DecoratingActivity: round " + std::to_string(r + 1) + ": decorate the cake of " + c,
                       q + "Decoration: the decoration of " + c + " is on the cake", q + "DecoratingActivity: the cake is decorated; the other decorations go",
                       q + "activity DecoratingGame (DecoratingActivity) finished"});
    }
    expectInOrder({q + "Lesson: set lesson done flag by PracticeEnding", q + "PracticeEnding: reads 一", q + "PracticeEnding: says Tobrik_PracticeEnding",
                   q + "activity Ending (PracticeEnding) finished", q + "lesson 3 ended (lesson done); to the hub", q + "learning data saved to "});

    // One mark per cake of the jam game (一 二 三 十 人 are 1 to 5) and one per decorating round.
    EXPECT_EQ(SavedMarks(err, data, 10), (std::map<int, int>{{1, 1}, {2, 2}, {3, 1}, {4, 2}, {5, 1}, {6, 1}, {8, 1}, {10, 1}}));
    EXPECT_EQ(err.find("was never tapped"), std::string::npos);
}

// A lesson run's log walked in order: each call finds its lines one after another from where the
// last one stood (a missing one fails the test with the log).
struct LinesInOrder {
    const std::string& err;
    std::size_t at = 0;
    void operator()(const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            at = err.find(line, at);
            ASSERT_NE(at, std::string::npos) << line << "\n" << err;
        }
    }
    // How often `line` stands between `from` and `to`.
    int Count(const std::string& line, std::size_t from, std::size_t to) const {
        int n = 0;
        for (std::size_t p = err.find(line, from); p != std::string::npos && p < to; p = err.find(line, p + 1)) ++n;
        return n;
    }
};

// A child about to play practice `lesson`: characters 1 to `characters` met (proficiency 500)
// and every lesson before it done.
static void WritePracticeSave(const std::filesystem::path& data, int lesson, int characters) {
    std::filesystem::create_directories(data);
    nlohmann::json save = {{"ParserVersion", 2}, {"KidID", "0"}, {"ProgressLessonID", lesson}};
    for (int id = 1; id <= characters; ++id)
        save["CharactersData"]["characterDatas"].push_back({{"characterID", id}, {"proficiency", 500}, {"isStrengthen", false}, {"dataVersion", 1}});
    for (int done = 1; done < lesson; ++done) save["LessonsData"]["lessonDatas"].push_back({{"ID", done}, {"state", 40}, {"LessonFinishTime", 0}});
    std::ofstream(data / "SaveData0.json") << save.dump();
}

// Practice 2 (catalogue lesson 10) plays the whole cake chain with the content tool's chain script
// and a fixed seed: the food game, the oven, the batter pipings, the jam, two decorating rounds and
// the guests, who eat the cakes with the jam and decorations the child gave them. Each game logs
// its lines, every target's character is marked, and the save holds what the marks make.
TEST_F(QuilloraRunnerTest, PracticeTwoPlaysTheWholeCakeChainAndSavesTheMarks) {
    const auto data = root / "data";
    WritePracticeSave(data, 10, 30);
    const std::string err =
        RunServedLesson(data, 10, 215, {"--seed", "7", "--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/practice-2-touches.txt"});
    LinesInOrder expectInOrder{err};
    std::size_t& at = expectInOrder.at;
    const std::string q = "quillora: ";
    expectInOrder({q + "Lesson: SetupLessonParameters, setup lesson 10", q + "activity Intro (PracticeIntro) finished",
                   q + "activity FoodGame (DragFoodMaterialActivity) started", q + "DragFoodMaterialActivity: the food of ",
                   q + "activity FoodGame (DragFoodMaterialActivity) finished", q + "activity BakewareGame (DragBakewareActivity) started"});
    std::size_t from = at;
    expectInOrder({q + "DragBakewareActivity: the oven door closes", q + "activity BakewareGame (DragBakewareActivity) finished"});
    EXPECT_EQ(expectInOrder.Count("is in its slot", from, at), 5);
    expectInOrder({q + "activity PipingGame (PipingActivity) started", q + "PipingActivity: the pipings are in place"});
    from = at;
    expectInOrder({q + "PipingActivity: every bakeware is full", q + "activity PipingGame (PipingActivity) finished"});
    EXPECT_EQ(expectInOrder.Count(q + "Bakeware: the bakeware of ", from, at), 5) << "each full once";
    expectInOrder({q + "activity JamGame (JamActivity) started", q + "JamActivity: every cake is full", q + "activity JamGame (JamActivity) finished"});
    for (int round = 1; round <= 2; ++round)
        expectInOrder({q + "DecoratingActivity: round " + std::to_string(round) + ": decorate the cake of ",
                       q + "DecoratingActivity: the cake is decorated; the other decorations go", q + "activity DecoratingGame (DecoratingActivity) finished"});
    expectInOrder({q + "activity FeedingGame (FeedingActivity) started", q + "FeedingActivity: the cakes are on the table"});
    from = at;
    expectInOrder({q + "FeedingActivity: every guest is fed", q + "activity FeedingGame (FeedingActivity) finished"});
    EXPECT_EQ(expectInOrder.Count(q + "Guest: the guest of ", from, at), 3) << "each guest eats once";
    expectInOrder({q + "Lesson: set lesson done flag by PracticeEnding", q + "activity Ending (PracticeEnding) finished",
                   q + "lesson 10 ended (lesson done); to the hub", q + "learning data saved to "});

    const std::map<int, int> marks = SavedMarks(err, data, 30);
    for (int id = 21; id <= 30; ++id) EXPECT_GT(marks.count(id) ? marks.at(id) : 0, 0) << "character " << id << " is marked";
    for (const auto& [id, n] : marks) EXPECT_TRUE(id >= 21 && id <= 30) << "only the practice's characters: " << id;
    EXPECT_EQ(err.find("was never tapped"), std::string::npos);
}

// A seed that rolls the pinyin sentence question: each sentence's blank stands for its character and
// takes the card of its pinyin, not the other pinyin card.
TEST_F(QuilloraRunnerTest, TheFirstChallengesPinyinSentenceQuestionTakesThePinyinCards) {
    const std::string err = PlayTheFirstChallenge(root / "data", 1);
    const std::string rolled = "quillora: ChooseQuestionBoard: rolled ";
    const std::size_t rolledAt = err.find(rolled);
    ASSERT_NE(rolledAt, std::string::npos) << err;
    // The slot of the pinyin question is its place in the rolled list.
    const std::string list = err.substr(rolledAt + rolled.size(), err.find('\n', rolledAt) - rolledAt - rolled.size());
    const std::size_t pinyinAt = list.find("FillSentenceByPinyin");
    ASSERT_NE(pinyinAt, std::string::npos) << "the seed rolls the pinyin question: " << list;
    const std::string slot = std::to_string(1 + std::count(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(pinyinAt), ','));
    std::size_t at = rolledAt;
    for (const std::string& line : std::vector<std::string>{"quillora: ChallengeQuestionController: 5 questions ready",
                                   "quillora: ChooseQuestionBoard: slot " + slot + " (FillSentenceByPinyin) unlocked",
                                   "quillora: ChallengeQuestionController: question " + slot + " ChallengePinyinSentence(Clone) starts"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << err;
    }
    // Each round's right drop: a pinyin card on the blank of that same pinyin.
    for (const int round : {1, 2, 3}) {
        const std::string drop = "quillora: GeneralInteractActivity: Round" + std::to_string(round) + " drop of Card(";
        std::size_t p = at;
        bool matched = false;
        for (; (p = err.find(drop, p)) != std::string::npos; ++p) {
            const std::size_t open = p + drop.size(), close = err.find(')', open);
            const std::string pinyin = err.substr(open, close - open);
            if (err.compare(close, std::string(") on Blank(" + pinyin + "): Success").size(), ") on Blank(" + pinyin + "): Success") == 0) {
                matched = true;
                break;
            }
        }
        ASSERT_TRUE(matched) << "round " << round << " takes its pinyin card\n" << err;
        at = p;
    }
    for (const std::string& line : std::vector<std::string>{"quillora: ChooseQuestionBoard: slot " + slot + " earned 3 points", "quillora: ChallengeEndingSection: score 15, best 15",
                                   "quillora: lesson 6 ended (lesson done); to the hub"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << err;
    }
    // The questions are filled when the board is ready: the pinyin question's three sentences
    // are their characters' second ones.
    std::size_t second = 0;
    for (std::size_t from = 0; (from = err.find("quillora: ChallengeSentenceActivity: sentence 2 of ", from)) != std::string::npos; ++from) ++second;
    EXPECT_GE(second, 3u) << "the pinyin sentence is the character's second";
}

// Practice 3 plays the candy chain with its touch script: each game's lines in order, every pot,
// candy and guest full once, and the save holding a mark for each of its characters only.
TEST_F(QuilloraRunnerTest, PracticeThreePlaysTheCandyChainAndSavesTheMarks) {
    const auto data = root / "data";
    WritePracticeSave(data, 17, 50);
    const std::string err =
        RunServedLesson(data, 17, 170, {"--seed", "1", "--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/practice-3-touches.txt"});
    LinesInOrder expectInOrder{err};
    std::size_t& at = expectInOrder.at;
    const std::string q = "quillora: ";
    expectInOrder({q + "Lesson: SetupLessonParameters, setup lesson 17", q + "activity Intro (PracticeIntro) finished",
                   q + "activity CandyShapingGame (CandyShapingActivity) started"});
    std::size_t from = at;
    expectInOrder({q + "CandyShapingActivity: every candy pot is in its box", q + "activity CandyShapingGame (CandyShapingActivity) finished"});
    EXPECT_EQ(expectInOrder.Count(q + "CandyShapingActivity: the candy pot of ", from, at), 5) << "each pot in its box once";
    expectInOrder({q + "activity CandyInjectGame (CandyInjectActivity) started", q + "CandyInjectActivity: the pipings are in place"});
    from = at;
    expectInOrder({q + "CandyInjectActivity: every candy pot is full", q + "activity CandyInjectGame (CandyInjectActivity) finished"});
    EXPECT_EQ(expectInOrder.Count(q + "CandyPot: the candy pot of ", from, at), 5) << "each pot full once";
    for (int round = 1; round <= 3; ++round)
        expectInOrder({q + "CandyDecoratingActivity: round " + std::to_string(round) + ": decorate the candy of ", q + "CandyDecoration: the decoration of ",
                       q + "CandyDecoratingActivity: the candy is decorated; the other decorations go",
                       q + "activity CandyDecoratingGame (CandyDecoratingActivity) finished"});
    for (int guests : {3, 2}) {
        expectInOrder({q + "activity CandyFeedingGame (CandyFeedingActivity) started", q + "CandyFeedingActivity: the candies are on the table"});
        from = at;
        expectInOrder({q + "CandyFeedingActivity: every guest is fed", q + "activity CandyFeedingGame (CandyFeedingActivity) finished"});
        EXPECT_EQ(expectInOrder.Count(q + "Guest: the guest of ", from, at), guests) << "each guest eats once";
    }
    expectInOrder({q + "Lesson: set lesson done flag by PracticeEnding", q + "activity Ending (PracticeEnding) finished",
                   q + "lesson 17 ended (lesson done); to the hub", q + "learning data saved to "});

    const std::map<int, int> marks = SavedMarks(err, data, 50);
    for (int id = 41; id <= 50; ++id) EXPECT_GT(marks.count(id) ? marks.at(id) : 0, 0) << "character " << id << " is marked";
    for (const auto& [id, n] : marks) EXPECT_TRUE(id >= 41 && id <= 50) << "only the practice's characters: " << id;
}

}  // namespace
