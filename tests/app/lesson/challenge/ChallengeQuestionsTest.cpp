/*
 * Checks how challenge questions choose their characters and how answers are stored. One group of
 * tests works on a pick state: characters are taken in the group's order, similar ones are passed
 * over, and the group is then rotated so that used ones come last. The other group loads a
 * lesson's grasp records, feeds answers in and compares the returned status, the card, the
 * proficiency and the stored list. Both rest on a six-character dictionary made to contain each
 * kind of similarity.
 */
#include <gmock/gmock.h>

#include <set>

#include "../../data/LearningDataFixture.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageData.h"
#include "app/lesson/challenge/ChallengeGraspRecords.h"
#include "app/lesson/challenge/ChallengeQuestionController.h"

namespace TB::QL::Lesson::Challenge {
namespace {

using Characters = ChallengeQuestionController::Characters;
using DataManagement::RuntimeDataManager;

// Characters 1..6; 1 and 2 sound alike, 3 lists 4 among its exclusions, 5 and 6 share a radical.
class ChallengeQuestionsTest : public LearningDataFixture {
protected:
    // Only 3 names 4 in its exclusions; 4 does not name 3, which is what lets the tests tell the
    // two directions apart.
    void SetUp() override {
        LearningDataFixture::SetUp();
        Character a = Make(1, "人", "re-2n"), b = Make(2, "仁", "re-2n"), c = Make(3, "大", "da-4"), d = Make(4, "天", "tia-1n");
        Character e = Make(5, "河", "he-2"), g = Make(6, "湖", "hu-2");
        c.ExcludeIDs = {4};
        e.Radical = g.Radical = "氵";
        WriteDictionary({a, b, c, d, e, g});
    }
    static std::vector<int> Ids(const Characters& list) {
        std::vector<int> ids;
        for (const auto* c : list) ids.push_back(c->ID);
        return ids;
    }
};

// The first argument is the character already picked and the second the candidate, so swapping 3
// and 4 changes the answer. A shared radical counts only for radical questions.
TEST_F(ChallengeQuestionsTest, SimilarityIsPinyinTheOneWayExclusionAndTheRadicalForRadicalQuestions) {
    using T = ChallengeQuestionType;
    EXPECT_TRUE(ChallengeQuestionController::IsSimilar(T::ChooseCharacter, *C(1), *C(2)));
    EXPECT_TRUE(ChallengeQuestionController::IsSimilar(T::ChooseCharacter, *C(3), *C(4)));
    EXPECT_FALSE(ChallengeQuestionController::IsSimilar(T::ChooseCharacter, *C(4), *C(3))) << "only the picked one's list";
    EXPECT_FALSE(ChallengeQuestionController::IsSimilar(T::ChooseCharacter, *C(5), *C(6)));
    EXPECT_TRUE(ChallengeQuestionController::IsSimilar(T::ChooseRadical, *C(5), *C(6)));
    // A character is similar to itself, which keeps it from being picked twice for one question.
    EXPECT_TRUE(ChallengeQuestionController::IsSimilar(T::ChooseCharacter, *C(5), *C(5)));
}

// The working list holds the whole group in order of use, while remaining holds what can still be
// drawn before a refill. Both start out equal.
TEST_F(ChallengeQuestionsTest, PicksFollowTheGroupOrderSkipSimilarOnesAndRotateLeastRecentlyUsedFirst) {
    ChallengeQuestionController::PickState state;
    state.working = Cs({1, 2, 3, 4, 5, 6});
    state.remaining = state.working;
    ChallengeQuestionController::Picked picked;
    // Asks for one correct character and two wrong choices, with no source of alternatives. Going
    // through the group, 1 becomes the correct one, 2 is skipped, 3 is taken, 4 is skipped and 5
    // is taken.
    ASSERT_TRUE(ChallengeQuestionController::Pick(ChallengeQuestionType::ChooseCharacter, state, 1, 2, {}, picked));
    EXPECT_EQ(Ids(picked.correct), std::vector<int>{1});
    // 2 sounds like 1; 4 is excluded by 3.
    EXPECT_THAT(Ids(picked.jam), ::testing::UnorderedElementsAre(3, 5));
    // The used characters move behind the unused ones, so 2, passed over in the first question, is
    // now first in line.
    ChallengeQuestionController::Rotate(state.working, picked);
    EXPECT_EQ(Ids(state.working).front(), 2);
    EXPECT_EQ(Ids(state.working).back(), 1) << "the correct one last";

    // Needing more than remain refills from the whole working group, in its order.
    ASSERT_TRUE(ChallengeQuestionController::Pick(ChallengeQuestionType::ChooseCharacter, state, 1, 3, {}, picked));
    // This pick needs 1 + 3 = 4 characters while three of the six were used by the first one.
    // After the refill the choice starts at the front of the rotated group, which is 2.
    EXPECT_EQ(Ids(picked.correct), std::vector<int>{2});
}

// A group of one is enough when no wrong choices are asked for. The failing cases return false,
// and the shortage is written to the error log as two messages.
TEST_F(ChallengeQuestionsTest, OneCharacterFillsOneCorrectPickAndTooFewFailWithTheLogLine) {
    ChallengeQuestionController::PickState state;
    state.working = Cs({1});
    state.remaining = state.working;
    ChallengeQuestionController::Picked picked;
    ASSERT_TRUE(ChallengeQuestionController::Pick(ChallengeQuestionType::ChooseCharacter, state, 1, 0, {}, picked));
    EXPECT_EQ(Ids(picked.correct), std::vector<int>{1});

    // Two not similar to each other cannot come from 1 and 2, and without alternatives the
    // eleventh attempt gives up instead of looping.
    state.working = Cs({1, 2});
    // Remaining has to be set along with working, since the earlier pick has already drawn from
    // it.
    state.remaining = state.working;
    EXPECT_FALSE(ChallengeQuestionController::Pick(ChallengeQuestionType::ChooseCharacter, state, 2, 1, {}, picked));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, ChallengeQuestionController::LackOfCharacters));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, ChallengeQuestionController::PickFailed));

    // An empty group fails the same way.
    state = {};
    EXPECT_FALSE(ChallengeQuestionController::Pick(ChallengeQuestionType::ChooseCharacter, state, 1, 0, {}, picked));
}

// The alternatives function stands for characters from outside the group. It is asked only for the
// number still lacking, and what it supplies is listed separately in the result.
TEST_F(ChallengeQuestionsTest, FromTheFourthAttemptAlternativesFillTheShortage) {
    ChallengeQuestionController::PickState state;
    state.working = Cs({1, 2});
    state.remaining = state.working;
    int asked = 0;
    const auto alternatives = [&](ChallengeQuestionType, int count) {
        // Adds up the requested numbers, so one request for one character gives 1, while repeated
        // or larger requests would give more.
        asked += count;
        Characters offered = Cs({3, 5});
        // Offers no more than was asked for: with a count of 1 the list is cut to character 3.
        if (offered.size() > static_cast<std::size_t>(count)) offered.resize(static_cast<std::size_t>(count));
        return offered;
    };
    ChallengeQuestionController::Picked picked;
    // 1 and 2 sound alike: two correct ones need an alternative, asked for once.
    ASSERT_TRUE(ChallengeQuestionController::Pick(ChallengeQuestionType::ChooseCharacter, state, 2, 0, alternatives, picked));
    EXPECT_EQ(asked, 1);
    EXPECT_THAT(Ids(picked.correct), ::testing::UnorderedElementsAre(1, 3));
    // Character 1 comes from the group and 3 from outside, so only 3 is listed as an alternative.
    // Rotate below relies on this to keep it out of the working group.
    EXPECT_EQ(Ids(picked.correctAlternatives), std::vector<int>{3});
    ChallengeQuestionController::Rotate(state.working, picked);
    for (const Character* alternative : picked.correctAlternatives)
        EXPECT_EQ(std::count(state.working.begin(), state.working.end(), alternative), 0) << "alternatives do not join the group";
}

// The name may carry the \"(Clone)\" ending of an instantiated template and still finds its music.
// A name without an entry gets the scoring music instead of an error.
TEST_F(ChallengeQuestionsTest, QuestionMusicGoesByTheTemplateNameWithTheScoringMusicAsDefault) {
    EXPECT_EQ(ChallengeQuestionController::MusicFor("ChallengeMatchRadicals(Clone)"), "BGM_MiniGame_Caterpillar");
    EXPECT_EQ(ChallengeQuestionController::MusicFor("ChallengePinyinSentence"), "BGM_MiniGame_ClearSea");
    EXPECT_EQ(ChallengeQuestionController::MusicFor("SomethingElse"), "BGM_CL_Scoring");
    EXPECT_EQ(ChallengeQuestionController::TemplateName(ChallengeQuestionType::CombineCharacter), "ChallengeMatchRadicals");
}

// Adds stored progress to the dictionary: characters 1 and 3 are learnt and 2 is not, so both
// kinds can be answered.
class ChallengeGraspTest : public ChallengeQuestionsTest {
protected:
    void SetUp() override {
        ChallengeQuestionsTest::SetUp();
        // StorageData is created first because the character and lesson parts are assigned into
        // it, and marking characters as learnt needs the character part.
        RuntimeDataManager::StorageData = std::make_shared<DataManagement::StorageData>();
        RuntimeDataManager::StorageData->Character = std::make_shared<DataManagement::CharactersData>();
        RuntimeDataManager::StorageData->Lesson = std::make_shared<DataManagement::LessonProgressData>();
        for (int id : {1, 3}) RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(id);
    }
    void TearDown() override {
        // The storage pointer is static and would outlive this test, so it is cleared before the
        // base fixture is torn down.
        RuntimeDataManager::StorageData = nullptr;
        ChallengeQuestionsTest::TearDown();
    }
    static int Proficiency(int id) {
        // Starts at 0, so a character for which GetProficiency writes no value reads as 0.
        int value = 0;
        RuntimeDataManager::CurrentCharactersData()->GetProficiency(id, value);
        return value;
    }
};

// Grasp status and proficiency move separately. A right answer adds 75 (450 to 525) and a later
// wrong one takes 75 away again, while a status that has reached Grasp does not fall back.
TEST_F(ChallengeGraspTest, AnswersMoveProficiencyAndGraspAndAreStoredAtOnce) {
    auto statuses = ChallengeGraspRecords::Load(40, {1, 3});
    ASSERT_EQ(statuses->size(), 2u);
    GraspStatus card = GraspStatus::NotReview;
    EXPECT_EQ(ChallengeGraspRecords::RecordAnswer(*statuses, &card, 1, false, 40), GraspStatus::NotGrasp);
    EXPECT_EQ(Proficiency(1), 450);
    EXPECT_EQ(ChallengeGraspRecords::RecordAnswer(*statuses, &card, 1, true, 40), GraspStatus::Grasp);
    EXPECT_EQ(Proficiency(1), 525);
    EXPECT_EQ(ChallengeGraspRecords::RecordAnswer(*statuses, &card, 1, false, 40), GraspStatus::Grasp) << "Grasp stays";
    EXPECT_EQ(Proficiency(1), 450) << "the proficiency still goes down";
    DataManagement::GraspStatusList stored;
    // Reads lesson 40 back from the stored data instead of the list in hand, which shows that
    // RecordAnswer saved it without a separate call. Character 3 was never answered and is stored
    // as not reviewed.
    ASSERT_TRUE(RuntimeDataManager::LessonsData()->GetChallengeData(40, stored));
    EXPECT_EQ(ChallengeGraspRecords::Find(stored, 1), GraspStatus::Grasp);
    EXPECT_EQ(ChallengeGraspRecords::Find(stored, 3), GraspStatus::NotReview);
}

// Review time's start button shows every card as not reviewed; the records still say Grasp.
TEST_F(ChallengeGraspTest, AStoredGraspSurvivesAWrongAnswerAfterTheCardsWereReset) {
    // Id 99 is not among the lesson's characters 1 and 3. Load must keep its entry, or saving the
    // list later would lose that result.
    RuntimeDataManager::LessonsData()->SetChallengeData(40, {{3, GraspStatus::Grasp}, {99, GraspStatus::NotGrasp}});
    auto statuses = ChallengeGraspRecords::Load(40, {1, 3});
    EXPECT_EQ(ChallengeGraspRecords::Find(*statuses, 99), GraspStatus::NotGrasp) << "ids no longer in the lesson stay";
    GraspStatus card = GraspStatus::NotReview;
    // The card says not reviewed but the record says Grasp, and the record decides. The result is
    // also written back to the card, so the two agree again.
    EXPECT_EQ(ChallengeGraspRecords::RecordAnswer(*statuses, &card, 3, false, 40), GraspStatus::Grasp);
    EXPECT_EQ(card, GraspStatus::Grasp);
    // A character without a card (drawn from another lesson) is still recorded.
    EXPECT_EQ(ChallengeGraspRecords::RecordAnswer(*statuses, nullptr, 2, false, 40), GraspStatus::NotGrasp);
    EXPECT_EQ(Proficiency(2), 0) << "an unlearnt character stays at 0";
}

}  // namespace
}  // namespace TB::QL::Lesson::Challenge
