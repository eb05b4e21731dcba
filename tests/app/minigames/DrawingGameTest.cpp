#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameRunFixture.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "app/minigames/Drawing/DrawingActivity.h"
#include "app/minigames/Drawing/DrawingSceneCtrl.h"
#include "app/minigames/Drawing/DrawingTaskObject.h"
#include "app/minigames/ReloadableDrawing.h"
#include "app/minigames/WordChoice.h"

namespace TB::QL::Minigame {
namespace {

// The drawing game on four word choices: each question opens with a tap task (one paintbrush)
// while a puzzle of four blocks is laid out; the run's rounds drill the dictionary's characters.
class DrawingGameTest : public GameRunFixture {
protected:
    void SetUp() override {
        GameRunFixture::SetUp();
        Begin(MiniGameType::Caterpillar);
    }
    void MakeGame(int choices = 4) {
        auto* root = engine::GameObject::Create("Game");
        game = root->AddComponent<ReloadableDrawing>();
        game->maxChoiceNum = choices;
        game->wrongAnswerNum = choices - 1;
        scene = engine::GameObject::Create("Scene", root->transform())->AddComponent<DrawingSceneCtrl>();
        tap = engine::GameObject::Create("Tap", root->transform())->AddComponent<TapActivity>();
        for (int i = 0; i < choices; ++i) {
            auto* choice = MakeTapObject("Choice" + std::to_string(i), scene->transform())->gameObject()->AddComponent<WordChoice>();
            choice->svgCharacterTextMesh = choice->gameObject()->AddComponent<engine::TextMesh>();
            scene->ChoiceList.push_back(choice);
        }
        auto* brushObject = engine::GameObject::Create("Brush", scene->transform());
        brushObject->AddComponent<Core::TapChecker>()->setupOnStart = false;
        brush = brushObject->AddComponent<DrawingTaskObject>();
        task = engine::GameObject::Create("Task", scene->transform())->AddComponent<Lesson::GeneralTapActivity>();
        task->tapObjects = {brush};
        task->playReward = false;
        task->playHintVoOnStart = false;
        scene->GameActivity = task;
        auto* puzzle = engine::GameObject::Create("Puzzle", scene->transform());
        scene->blockGame = puzzle->AddComponent<BlockGame>();
        for (int i = 0; i < 4; ++i) {
            auto* slot = engine::GameObject::Create("Slot" + std::to_string(i), puzzle->transform());
            slot->transform()->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
            scene->blockGame->correctPos.push_back(slot->transform());
            scene->blockGame->blocks.push_back(engine::GameObject::Create("Block" + std::to_string(i), slot->transform())->transform());
        }
        scene->PinYinText = engine::GameObject::Create("Pinyin", scene->transform())->AddComponent<engine::TextMesh>();
        scene->fx = engine::GameObject::Create("Fx", scene->transform());
        scene->fx->SetActive(false);
        game->sceneCtrl = scene;
        game->gameActivity = tap;
    }
    void Play() { GameRunFixture::Play(game); }
    int Shown() const {
        return static_cast<int>(std::count_if(scene->ChoiceList.begin(), scene->ChoiceList.end(), [](const auto& c) { return c->gameObject()->activeSelf(); }));
    }
    void TapBrush() { brush->GetComponent<Core::TapChecker>()->OnTouch(); }
    int CorrectSlot() const {
        const auto it = std::find(tap->TheChooseList.begin(), tap->TheChooseList.end(), tap->CorrectTap);
        return it == tap->TheChooseList.end() ? -1 : static_cast<int>(it - tap->TheChooseList.begin());
    }

    ReloadableDrawing* game = nullptr;
    DrawingSceneCtrl* scene = nullptr;
    DrawingTaskObject* brush = nullptr;
    Lesson::GeneralTapActivity* task = nullptr;
};

// A question opens with its task and the choices hidden; once the task is done the effect plays
// and the choices appear one at a time, 0.5 s apart, and only then take taps. The right tap
// object is the one at the answer's slot, and its choice shows the asked character; the pinyin
// stays on show.
TEST_F(DrawingGameTest, TheChoicesAppearOneAfterAnotherOnceTheTaskIsDoneAndTheRightOneIsAtTheAnswersSlot) {
    MakeRun({{1}, {2}});
    MakeGame();
    Play();
    RunFor(0.5f);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(task->Core::Activity::State(), Core::Activity::ActivityState::InProgress);
    EXPECT_FALSE(tap->Interactable());
    EXPECT_TRUE(scene->canTapPinyin);
    const Character* asked = nullptr;
    CharacterDictionary::GetCharacter(1, asked);
    EXPECT_EQ(scene->PinYinText->text(), asked->PinyinWithTone());
    ASSERT_EQ(CorrectSlot(), game->correctIndex);
    EXPECT_EQ(scene->ChoiceList[static_cast<size_t>(CorrectSlot())]->choiceData.Character->ID, 1);

    TapBrush();
    RunFor(0.1f);
    EXPECT_TRUE(scene->fx->activeSelf()) << "the effect plays as the task ends";
    EXPECT_EQ(Shown(), 1);
    std::vector<int> shownAt;
    for (int step = 0; step < 3; ++step) {
        RunFor(0.5f);
        shownAt.push_back(Shown());
    }
    EXPECT_EQ(shownAt, (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(tap->Interactable()) << "taps wait for the last choice's 0.5 s";
    RunFor(0.5f);
    EXPECT_TRUE(tap->Interactable());
    EXPECT_EQ(scene->ChoiceList[static_cast<size_t>(CorrectSlot())]->GetComponent<WordChoice>()->svgCharacterTextMesh->text(), asked->CharacterName);
}

// A wrong tap counts the round's character wrong, a right one ends the question; the pinyin
// button is live only from StartGame to EndGame. The next question is opened at once and again
// 2 s later: the task done in between is laid out anew, the choices hide again and taps wait for
// the task of the second opening. The last right tap ends the run.
TEST_F(DrawingGameTest, AReloadOpensTheQuestionTwiceAndTheRunScoresEachAskedCharacter) {
    MakeRun({{1}, {2}});
    MakeGame();
    Play();
    RunFor(0.2f);
    TapBrush();
    WaitUntilTappable();
    TapWrong();
    EXPECT_EQ(Logged("is wrong"), 1);
    EXPECT_TRUE(tap->Interactable()) << "a wrong choice leaves the others tappable";
    TapRight();
    EXPECT_FALSE(scene->canTapPinyin);
    EXPECT_EQ(scene->QuestionsOpened(), 1);
    RunFor(0.6f);
    EXPECT_EQ(Logged("MarkCharacterScore: character 1 wrong"), 1);
    EXPECT_EQ(scene->QuestionsOpened(), 2) << "the reload opens the next question at once";
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(tap->ExamCharacterID(), 2);

    TapBrush();
    RunFor(1.0f);
    EXPECT_GT(Shown(), 0) << "the task of the first opening reveals";
    RunFor(1.0f);
    EXPECT_EQ(scene->QuestionsOpened(), 3) << "and 2 s after the reload the question opens again";
    RunFor(3.0f);
    EXPECT_EQ(Shown(), 0) << "the earlier reveal is dropped";
    EXPECT_FALSE(tap->Interactable());
    TapBrush();
    WaitUntilTappable();
    EXPECT_EQ(Shown(), 4);
    TapRight();
    RunFor(1.0f);
    EXPECT_EQ(Logged("MarkCharacterScore: character 2 right"), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(game->totalCorrectNum, 1);
    EXPECT_EQ(game->totalWrongNum, 1);
}

// With no choices the reveal starts the tap activity one frame after the task ends.
TEST_F(DrawingGameTest, WithNoChoicesTheRevealStartsTheTapsOneFrameAfterTheTask) {
    MakeGame(0);
    int started = 0;
    scene->OnGameStarted = [&] { ++started; };
    scene->StartGame();
    TapBrush();
    EXPECT_EQ(started, 0);
    Step();
    Step();
    EXPECT_EQ(started, 1);
}

// The drawing tap activity wires no tap objects and never turns the tap activity's interaction
// on; once started it shows its words when its puzzle reports finished, clears the flag, and
// stops watching when it finishes.
TEST_F(DrawingGameTest, TheDrawingActivityShowsItsWordsWhenItsPuzzleIsFinished) {
    MakeGame();
    auto* drawing = engine::GameObject::Create("Drawing")->AddComponent<DrawingActivity>();
    drawing->BlockGame = scene->blockGame;
    TapObject* object = MakeTapObject("Loose", drawing->transform());
    drawing->TheChooseList = {object};
    drawing->CorrectTap = object;
    for (const auto& choice : scene->ChoiceList) {
        choice->gameObject()->SetActive(false);
        drawing->wordList.push_back(choice->GetComponent<WordChoice>());
    }
    drawing->InitializeActivity();
    int done = 0;
    drawing->StartActivity([&](Core::IActivity*) { ++done; });
    drawing->ToggleEnable(true);
    EXPECT_TRUE(drawing->isEnable);
    EXPECT_TRUE(drawing->isInteractable);
    EXPECT_FALSE(drawing->Interactable());
    TapOn(object);
    EXPECT_EQ(done, 0) << "its tap objects are not wired";
    Step();
    EXPECT_EQ(Shown(), 0);
    scene->blockGame->isFinish = true;
    Step();
    EXPECT_EQ(Shown(), 4);
    EXPECT_FALSE(scene->blockGame->isFinish);

    drawing->ToggleEnable(false);
    for (const auto& choice : scene->ChoiceList) choice->gameObject()->SetActive(false);
    scene->blockGame->isFinish = true;
    Step();
    EXPECT_EQ(Shown(), 0) << "disabled, it does not watch the puzzle";
    EXPECT_TRUE(scene->blockGame->isFinish);
}

}  // namespace
}  // namespace TB::QL::Minigame
