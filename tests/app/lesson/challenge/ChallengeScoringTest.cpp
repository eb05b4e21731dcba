/*
 * Checks the scoring rules of the challenge without playing one: how a final score becomes stars,
 * crown and level, how round results are marked and counted, how a score is split into digits, and
 * which question types a random roll may contain. The outcome and the roll come from static
 * functions and need no scene. The round and digit tests build a small object tree first and then
 * add the component that works on it. The fixture adds nothing to the engine's own, so the tests
 * share no objects of their own.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/lesson/challenge/ChallengeActivity.h"
#include "app/lesson/challenge/ChallengeEndingSection.h"
#include "app/lesson/challenge/ChooseQuestionBoard.h"
#include "app/lesson/challenge/ChallengeScoreHandler.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/TextMesh.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Lesson::Challenge {
namespace {

using engine::GameObject;

class ChallengeScoringTest : public engine::testing::EngineTest {};

TEST_F(ChallengeScoringTest, TheEndingsStarsCrownCelebrationAndVoiceFollowTheScore) {
    struct Case {
        int score;
        std::array<float, 3> stars;
        bool crown;
        bool success;
        int level;
        int digitsEnd;
    };
    // The growth of a star per point. Four points fill a star, but the steps are not quarters: one
    // point gives 0.275 and three give 0.825, and the fourth sets the scale to exactly 1 instead
    // of 1.1.
    const float f = 0.275f;
    // The rows sit on both sides of each threshold. Four points fill the first star and reach
    // level 1 but are no success yet, which starts at 5. Up to 14 the level counts the full stars,
    // and 15 alone brings level 4 and the crown. 12 and 14 differ in digitsEnd alone, which is 2
    // for 14 and back to 0 for 15.
    const std::vector<Case> cases = {
        {0, {0, 0, 0}, false, false, 0, 0},   {1, {f, 0, 0}, false, false, 0, 0},
        {3, {3 * f, 0, 0}, false, false, 0, 0}, {4, {1, 0, 0}, false, false, 1, 0},
        {5, {1, f, 0}, false, true, 1, 0},    {8, {1, 1, 0}, false, true, 2, 0},
        {11, {1, 1, 3 * f}, false, true, 2, 0}, {12, {1, 1, 1}, false, true, 3, 0},
        {14, {1, 1, 1}, false, true, 3, 2},   {15, {1, 1, 1}, true, true, 4, 0},
    };
    for (const Case& c : cases) {
        const ChallengeOutcome outcome = ChallengeEndingSection::Outcome(c.score);
        // The star scales are compared with a tolerance because they are products and sums of
        // floats; the flags and counts below must match exactly.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(outcome.starScale[static_cast<std::size_t>(i)], c.stars[static_cast<std::size_t>(i)], 1e-5) << c.score << " star " << i;
        EXPECT_EQ(outcome.crown, c.crown) << c.score;
        EXPECT_EQ(outcome.success, c.success) << c.score;
        EXPECT_EQ(outcome.level, c.level) << c.score;
        EXPECT_EQ(outcome.digitsEnd, c.digitsEnd) << c.score;
    }
}

TEST_F(ChallengeScoringTest, RoundsAreMarkedInOrderAndAFourthResultEarnsNothing) {
    auto* root = GameObject::Create("Score");
    auto* rounds = GameObject::Create("Rounds", root->transform());
    for (const char* slot : {"RoundSlot", "RoundSlot (1)", "RoundSlot (2)"}) {
        auto* s = GameObject::Create(slot, rounds->transform());
        GameObject::Create("Success", s->transform());
        GameObject::Create("Fail", s->transform());
    }
    // The test never fills display->rounds itself, so the display takes its entries from the slots
    // below it. That is why the slots with their Success and Fail children are built first.
    auto* display = rounds->AddComponent<ChallengeRoundStatusDisplay>();
    auto* handler = root->AddComponent<ChallengeScoreHandler>();
    handler->roundDisplay = display;
    display->ResetStatus();

    handler->RoundResult(true);
    handler->RoundResult(false);
    handler->RoundResult(true);
    EXPECT_EQ(handler->roundScore, 2);
    EXPECT_TRUE(display->rounds[0].success->activeSelf());
    EXPECT_FALSE(display->rounds[0].fail->activeSelf());
    EXPECT_TRUE(display->rounds[1].fail->activeSelf());
    // With three results in, no slot is open, and -1 stands for that. The next RoundResult must
    // cope with it: no mark, and roundScore stays at 2.
    EXPECT_EQ(display->GetCurrentRoundID(), -1);
    handler->RoundResult(true);
    EXPECT_EQ(handler->roundScore, 2) << "a fourth round has no mark and no point";
    // A reset makes the first slot current again and takes its old mark away, so the display can
    // serve another question.
    display->ResetStatus();
    EXPECT_EQ(display->GetCurrentRoundID(), 0);
    EXPECT_FALSE(display->rounds[0].success->activeSelf());
}

TEST_F(ChallengeScoringTest, TheDigitsShowTensAndSingle) {
    auto* root = GameObject::Create("Digits");
    // Neither text is handed to the display, which has to find both below its own object, so they
    // exist before it is added.
    auto* tens = GameObject::Create("Tens", root->transform())->AddComponent<engine::TextMesh>();
    auto* single = GameObject::Create("Single", root->transform())->AddComponent<engine::TextMesh>();
    auto* display = root->AddComponent<ChallengeScoreDisplay>();
    // Joining the two texts checks the leading zero as well: 7 must give "0" and "7", not a blank
    // tens place.
    for (const auto& [score, shown] : std::vector<std::pair<int, std::string>>{{0, "00"}, {7, "07"}, {12, "12"}, {15, "15"}}) {
        display->DisplayScore(score);
        EXPECT_EQ(tens->text() + single->text(), shown) << score;
    }
}

}  // namespace
}  // namespace TB::QL::Lesson::Challenge

namespace TB::QL::Lesson::Challenge {
namespace {

TEST_F(ChallengeScoringTest, FiveDistinctTypesAreRolledWithAtMostOneSentenceAndNeverTheTwoUnusedOnes) {
    std::set<int> seenLeftOut;
    // The roll is random, so it is repeated until every outcome should have turned up. If the six
    // groups are equally likely to be left out, one given group is missed in all 300 runs with a
    // chance of (5/6)^300, around 10^-24.
    for (int run = 0; run < 300; ++run) {
        const auto types = ChooseQuestionBoard::RandomQuestionType();
        ASSERT_EQ(types.size(), 5u);
        std::set<ChallengeQuestionType> distinct(types.begin(), types.end());
        EXPECT_EQ(distinct.size(), 5u);
        EXPECT_FALSE(distinct.count(ChallengeQuestionType::CombineCharacter));
        EXPECT_FALSE(distinct.count(ChallengeQuestionType::FillWord));
        const bool byPinyin = distinct.count(ChallengeQuestionType::FillSentenceByPinyin) > 0;
        const bool byCharacter = distinct.count(ChallengeQuestionType::FillSentenceByCharacter) > 0;
        EXPECT_FALSE(byPinyin && byCharacter);
        // Which of the six groups (the sentence types one group) is left out.
        for (int value : {0, 1, 2, 3, 4})
            if (!distinct.count(static_cast<ChallengeQuestionType>(value))) seenLeftOut.insert(value);
        // 7 is the marker in this set for the sentence group, used when neither of its two types
        // was rolled. A roll of the types 0 to 4 therefore adds 7 and nothing else.
        if (!byPinyin && !byCharacter) seenLeftOut.insert(7);
    }
    EXPECT_EQ(seenLeftOut, (std::set<int>{0, 1, 2, 3, 4, 7})) << "any group may be the one left out";
}

}  // namespace
}  // namespace TB::QL::Lesson::Challenge
