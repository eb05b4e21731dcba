/*
 * Tests the sentence question of a challenge at three points: which sentences of a lesson row
 * qualify, what happens when a character has none, and how a round leaves the screen. The first
 * test calls a static function on plain data. The others run a real activity through
 * InitializeActivity and StartActivity, let time pass, and read the fixture's journal to see that
 * it finished.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../KitFixture.h"
#include "app/data/Character.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/challenge/ChallengeSentenceActivity.h"

namespace TB::QL::Lesson::Challenge {
namespace {

using Modularized::SentencePracticeType;

// The result holds indexes into _sentenceData in row order, not the sentences. The rows here are
// Character, Pinyin, Word, Pinyin, so Pinyin gives 1 and 3.
TEST(ChallengeSentencePickTest, OnlyTheSentencesOfTheTemplatesPracticeTypeAreCandidates) {
    Modularized::LessonModularizedExcelData row;
    for (const auto type : {SentencePracticeType::Character, SentencePracticeType::Pinyin, SentencePracticeType::Word,
                            SentencePracticeType::Pinyin}) {
        Modularized::LessonModularizedSentenceExcelData sentence;
        sentence.sentencePracticeType = type;
        row._sentenceData.push_back(sentence);
    }
    EXPECT_EQ(ChallengeSentenceActivity::SentencesOfType(row, SentencePracticeType::Character), std::vector<int>{0});
    EXPECT_EQ(ChallengeSentenceActivity::SentencesOfType(row, SentencePracticeType::Pinyin), (std::vector<int>{1, 3}));
    // Now just the Character sentence is left, and a type without a match must give an empty list.
    row._sentenceData.resize(1);
    EXPECT_TRUE(ChallengeSentenceActivity::SentencesOfType(row, SentencePracticeType::Word).empty());
}

using ChallengeSentenceTest = testing::KitTest;

// A character no lesson teaches has no sentence: the injection fails with its line and the
// question ends at its start instead of waiting for pieces that never come.
TEST_F(ChallengeSentenceTest, WithoutASentenceTheInjectionFailsAndTheQuestionEndsAtItsStart) {
    std::vector<std::string> log;
    // The listener is added before Inject, so that the line written during the failure is caught.
    LessonActivityLog::OnLogLine().Add([&log](const std::string& line) { log.push_back(line); });
    auto* activity = engine::GameObject::Create("Sentence")->AddComponent<ChallengeSentenceActivity>();
    Character lonely(7, "森", "森", "se-1n", 12, "森", {}, {});
    auto injected = activity->Inject(&lonely, {&lonely}, {});
    RunFor(0.1f);
    ASSERT_TRUE(injected.IsCompleted());
    EXPECT_TRUE(injected.IsFaulted());
    EXPECT_FALSE(activity->IsActive());
    // rfind with position 0 matches at the start of the line alone, so the prefix must open the
    // line while the reason may stand anywhere after it.
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& line) {
                               return line.rfind("ChallengeSentenceActivity: no sentence for the question (", 0) == 0 &&
                                      line.find("no lesson teaches 森") != std::string::npos;
                           }),
              log.end());
    // The failed question is still started like any other. One step must be enough for it to
    // report its finish, once, so that whatever waits for it can go on.
    activity->InitializeActivity();
    activity->StartActivity({});
    Step();
    EXPECT_EQ(journal, std::vector<std::string>{"finish Sentence"});
}

// A round answered (here skipped) ends with its page hidden: the rounds of a question stand in
// one place, each over the one before.
TEST_F(ChallengeSentenceTest, AnEndedRoundHidesItsPage) {
    auto* activity = engine::GameObject::Create("Round1")->AddComponent<ChallengeSentenceActivity>();
    // No sentence is injected in this test, so the activity is switched on by hand.
    activity->SetActive(true);
    activity->InitializeActivity();
    activity->StartActivity({});
    RunFor(0.5f);
    // The page must still be visible here, or finding it hidden after the skip would prove
    // nothing.
    ASSERT_TRUE(activity->gameObject()->activeSelf());
    activity->Skip();
    RunFor(3.0f);
    EXPECT_FALSE(activity->gameObject()->activeSelf());
    EXPECT_EQ(journal, std::vector<std::string>{"finish Round1"});
}

}  // namespace
}  // namespace TB::QL::Lesson::Challenge
