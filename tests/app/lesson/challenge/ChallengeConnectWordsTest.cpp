/*
 * Plays a word-matching question from its dictionary data to its finish. The fixture writes two
 * characters with one word each, builds the question's templates and collects answers and log
 * lines; Play injects the characters and starts the activity, and Carry drags a half card to a
 * target. The order of the collected entries shows how each drop was judged and when the question
 * ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../ConnectBoardFixture.h"
#include "../KitFixture.h"
#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/challenge/ChallengeConnectWordCard.h"
#include "app/lesson/challenge/ChallengeConnectWordsActivity.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson::Challenge {
namespace {

using engine::Vector3;

// A question template of one card (its half a drag item) and one envelope, for `wordNum`
// characters each with one word.
class ChallengeConnectWordsTest : public testing::KitTest {
protected:
    // The dictionary file has to be written before Play looks characters up in it. Word ids are
    // 100 plus the character id, so character 2 points to word 102.
    void SetUp() override {
        KitTest::SetUp();
        LessonActivityLog::OnLogLine().Add([this](const std::string& line) { log.push_back(line); });
        CharacterDictionary dictionary;
        for (const auto& [id, name, word] : {std::tuple{1, "日", "日出"}, std::tuple{2, "月", "月亮"}}) {
            Character c(id, name, name, "ri-4", 3, name, {}, {});
            c.WordIDs = {100 + id};
            dictionary.characters.push_back(c);
            Word w;
            w.ID = 100 + id;
            w.WordName = word;
            dictionary.words.push_back(w);
        }
        WriteResource("CharacterAssets/CharacterDictionary.json", engine::Json::ToJson(dictionary));
        auto* root = engine::GameObject::Create("Question");
        activity = root->AddComponent<ChallengeConnectWordsActivity>();
        activity->playHintVoOnStart = false;
        activity->wordNum = 2;
        // Both callbacks write into the same list, so a test can check that the question's result
        // comes after the last single answer.
        activity->SetChallengeCallback([this](const Character& c, bool right) { answers.push_back(c.CharacterName + (right ? " right" : " wrong")); },
                                       [this](bool solved) { answers.push_back(solved ? "solved" : "failed"); });
        auto* board = engine::GameObject::Create("Board", root->transform());
        activity->visual = board;
        activity->areas.push_back(
            testing::AddConnectTemplates<ChallengeConnectWordCard>(board, DragOnTable("Half", {0, 0, 0}), activity->envelops));
    }

    // The ids become pointers into the loaded dictionary, and the first one is also passed as the
    // question's own character. The list must not be empty, because front() is taken from it.
    void Play(std::vector<int> ids) {
        std::vector<const Character*> picked;
        for (int id : ids) {
            const Character* c = nullptr;
            CharacterDictionary::GetCharacter(id, c);
            picked.push_back(c);
        }
        activity->Inject(picked.front(), picked, {});
        activity->InitializeActivity();
        // Cards after the first get the table as a drag area here, between initialising and
        // starting, so that their halves can be carried. With a single card or none the loop does
        // nothing.
        for (std::size_t i = 1; i < activity->Cards().size(); ++i)
            activity->Cards()[i]->cardToDrag->dragAreaController.AddDragCollider(Table()->GetComponent<engine::BoxCollider2D>());
        activity->StartActivity({});
        RunFor(3.0f);
    }

    // The copies' drags follow the finger at their default speed: the finger waits for them.
    void Carry(Vector3 from, Vector3 to) {
        Down(0, from);
        Step();
        Move(0, to);
        // Forty frames give the half time to catch up with the finger; lifting at once would drop
        // it on the way.
        for (int i = 0; i < 40; ++i) Step();
        Up(0);
        RunFor(1.0f);
    }

    // Positions are read anew for each carry, because a half may have moved since the last drop.
    Vector3 HalfOf(int i) const { return activity->Cards()[static_cast<std::size_t>(i)]->Half()->position(); }
    Vector3 CardAt(int i) const { return activity->Cards()[static_cast<std::size_t>(i)]->transform()->position(); }

    ChallengeConnectWordsActivity* activity = nullptr;
    std::vector<std::string> answers;
    std::vector<std::string> log;
};

TEST_F(ChallengeConnectWordsTest, EachHalfAnswersForItsCardsCharacterAndTheLastMatchSolvesTheQuestion) {
    Play({1, 2});
    ASSERT_EQ(activity->Cards().size(), 2u);
    EXPECT_NE(std::find(log.begin(), log.end(), "ChallengeConnectWordsActivity: word halves to match: 2"), log.end());
    EXPECT_EQ(activity->Cards()[0]->OriginalText(), "日出");
    // The half of card 0 goes to card 1 first and counts as wrong for 月, the character of the card
    // it was dropped on. The same half then matches its own card, so a wrong drop leaves it
    // usable.
    Carry(HalfOf(0), CardAt(1));
    Carry(HalfOf(0), CardAt(0));
    Carry(HalfOf(1), CardAt(1));
    EXPECT_EQ(answers, (std::vector<std::string>{"月 wrong", "日 right", "月 right", "solved"}));
    RunFor(3.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"finish Question"});
}

// wordNum is 2 but one character is given. The question logs the shortage and finishes, and
// neither answer callback is called.
TEST_F(ChallengeConnectWordsTest, AQuestionWithFewerCharactersThanItNeedsSaysSoAndEndsAtItsStart) {
    Play({1});
    EXPECT_NE(std::find(log.begin(), log.end(), "ChallengeConnectWordsActivity: needs 2 characters, has 1: the question ends"), log.end());
    EXPECT_EQ(journal, std::vector<std::string>{"finish Question"});
    EXPECT_TRUE(answers.empty()) << "no result: the slot ends with nothing";
}

}  // namespace
}  // namespace TB::QL::Lesson::Challenge
