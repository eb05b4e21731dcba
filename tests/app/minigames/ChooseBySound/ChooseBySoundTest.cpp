#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "../GameRunFixture.h"
#include "app/minigames/ChooseBySound/ChooseBySoundScenes.h"

namespace TB::QL::Minigame {
namespace {

// The choose-by-sound game on four choices, each a tap checker with its character text.
class ChooseBySoundTest : public GameRunFixture {
protected:
    void SetUp() override {
        GameRunFixture::SetUp();
        Begin(MiniGameType::Caterpillar);
    }
    template <class Game>
    Game* MakeGame() {
        auto* root = engine::GameObject::Create("Game");
        auto* game = root->AddComponent<Game>();
        for (int i = 0; i < ChooseBySound::ChoiceCount; ++i) {
            auto* choice = engine::GameObject::Create("Choice" + std::to_string(i), root->transform());
            auto* checker = choice->AddComponent<Core::TapChecker>();
            checker->setupOnStart = false;
            game->TheChooseList.push_back(checker);
            game->optionCharacters.push_back(engine::GameObject::Create("Text", choice->transform())->AddComponent<engine::TextMesh>());
        }
        game->PinyinText = engine::GameObject::Create("Pinyin", root->transform())->AddComponent<engine::TextMesh>();
        return game;
    }
    void WaitForTaps(ChooseBySound* game) {
        for (int i = 0; i < 200 && !game->Interactable(); ++i) RunFor(0.05f);
        ASSERT_TRUE(game->Interactable()) << "no question opened";
    }
    // Answers the questions, each right after `wrongFirst[q]` wrong taps.
    void Answer(ChooseBySound* game, const std::vector<int>& wrongFirst) {
        for (int wrong : wrongFirst) {
            WaitForTaps(game);
            for (int w = 0; w < wrong; ++w) game->GetWrongButtons()[static_cast<size_t>(w)]->OnTouch();
            game->GetCorrectButton()->OnTouch();
            RunFor(0.1f);
        }
        for (int i = 0; i < 200 && finished == 0; ++i) RunFor(0.1f);
    }
};

// A question shows its character in the answer's slot and the distractors around it, in order.
TEST_F(ChooseBySoundTest, AQuestionShowsItsCharacterInTheAnswersSlotAmongDistractors) {
    MakeRun({{1}, {2}});
    auto* game = MakeGame<ChooseBySound>();
    Play(game);
    WaitForTaps(game);
    const auto* asked = game->character();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->ID, 1);
    EXPECT_EQ(game->PinyinText->text(), asked->PinyinWithTone());
    for (int slot = 0; slot < ChooseBySound::ChoiceCount; ++slot) {
        const std::string& shown = game->optionCharacters[static_cast<size_t>(slot)]->text();
        if (slot == game->CorrectIndex()) {
            EXPECT_EQ(shown, asked->CharacterName);
        } else {
            const size_t distractor = static_cast<size_t>(slot < game->CorrectIndex() ? slot : slot - 1);
            ASSERT_LT(distractor, game->wrongList.size());
            EXPECT_EQ(shown, game->wrongList[distractor]->CharacterName);
        }
    }
    EXPECT_EQ(game->GetWrongButtons().size(), 3u);
}

// The score is the share of questions answered right at the first try; a right answer after a
// wrong tap scores its character wrong but the round still moves on (the dough scene).
TEST_F(ChooseBySoundTest, TheScoreCountsFirstTryAnswersAndALateRightOneScoresWrong) {
    struct Case {
        std::vector<int> wrongFirst;
        float score;
        int wrongMarks;
    };
    for (const Case& c : {Case{{0, 0, 0}, 1.0f, 0}, Case{{0, 2, 0}, 2.0f / 3.0f, 1}, Case{{1, 1, 3}, 0.0f, 3}}) {
        SCOPED_TRACE(c.score);
        lines.clear();
        finished = 0;
        MakeRun({{1, 2, 3}, {4, 5, 6}, {7, 8, 1}});
        auto* game = MakeGame<ChooseBySound_A>();
        Play(game);
        Answer(game, c.wrongFirst);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(game->CurRoundIndex, 3);
        // Rounds of OperateNum 3 still ask one question each.
        EXPECT_FLOAT_EQ(game->Scoring(), c.score);
        EXPECT_EQ(Logged(" wrong, operation 0"), c.wrongMarks);
        EXPECT_EQ(Logged(" right, operation 0"), 3 - c.wrongMarks);
        engine::Destroy(game->gameObject());
        RunFor(0.1f);
    }
}

// Taps are refused once the answer is in, and a tap on something else is ignored.
TEST_F(ChooseBySoundTest, TapsAfterTheAnswerOrOffTheChoicesAreIgnored) {
    MakeRun({{1}, {2}});
    auto* game = MakeGame<ChooseBySound_A>();
    Play(game);
    WaitForTaps(game);
    auto* stray = engine::GameObject::Create("Stray")->AddComponent<Core::TapChecker>();
    game->OnChoose(stray);
    EXPECT_TRUE(game->noWrongClick);
    game->GetCorrectButton()->OnTouch();
    EXPECT_FALSE(game->Interactable());
    game->GetWrongButtons().front()->OnTouch();
    EXPECT_EQ(Logged(" is wrong"), 0);
    EXPECT_EQ(game->totalPassNum, 1);
}

// The feeding scene scores no character, whatever the answers.
TEST_F(ChooseBySoundTest, TheFeedingSceneMarksNoCharacter) {
    MakeRun({{1}, {2}});
    auto* game = MakeGame<ChooseBySound_B>();
    Play(game);
    Answer(game, {1, 0});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Logged("MarkCharacterScore"), 0);
    EXPECT_FLOAT_EQ(game->Scoring(), 0.5f);
}

}  // namespace
}  // namespace TB::QL::Minigame
