#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../GameRunFixture.h"
#include "app/minigames/ButtonChoice.h"
#include "app/minigames/Dancing/DancingSceneCtrl.h"
#include "app/minigames/ReloadableDancing.h"

namespace TB::QL::Minigame {
namespace {

// The dancing game on six buttons, judged by a tap activity; the run's rounds drill the
// dictionary's characters by id.
class DancingGameTest : public GameRunFixture {
protected:
    void SetUp() override {
        GameRunFixture::SetUp();
        Begin(MiniGameType::DancingMachine);
    }
    engine::GameObject* Sign(const std::string& name) { return engine::GameObject::Create(name, scene->transform()); }
    void MakeGame(bool pauseOnFail = true) {
        auto* root = engine::GameObject::Create("Game");
        game = root->AddComponent<ReloadableDancing>();
        scene = engine::GameObject::Create("Scene", root->transform())->AddComponent<DancingSceneCtrl>();
        tap = engine::GameObject::Create("Tap", root->transform())->AddComponent<TapActivity>();
        tap->pauseGameWhenPlayFail = pauseOnFail;
        for (int i = 0; i < 6; ++i) scene->ChoiceList.push_back(MakeTapObject("Button" + std::to_string(i), scene->transform())->gameObject()->AddComponent<ButtonChoice>());
        scene->gameActivity = tap;
        scene->TextNum3 = Sign("Three");
        scene->TextGo = Sign("Go");
        scene->FlagCorrect = Sign("FlagCorrect");
        scene->FlagWrong = Sign("FlagWrong");
        scene->IconWin = Sign("IconWin");
        for (int i = 0; i < 3; ++i) scene->spotLights.push_back(Sign("Light" + std::to_string(i)));
        auto* heart = Sign("Heart");
        heart->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
        scene->heartTweenHolder = heart->AddComponent<Utils::TweenerHolder>();
        game->sceneCtrl = scene;
        game->gameActivity = tap;
    }
    void Play() { GameRunFixture::Play(game); }
    const Character* On(int button) const { return scene->ChoiceList[static_cast<size_t>(button)]->choiceData.Character; }
    std::vector<int> Buttons() const {
        std::vector<int> ids;
        for (int i = 0; i < 6; ++i) ids.push_back(On(i) ? On(i)->ID : -1);
        return ids;
    }
    int Asked() const { return tap->ExamCharacterID(); }

    ReloadableDancing* game = nullptr;
    DancingSceneCtrl* scene = nullptr;
};

// A round deals its six characters onto the buttons once and asks them in order; the countdown
// comes before the game's first question only and the buttons answer during it. A wrong tap
// blinks the wrong flag and pauses the buttons; the last question of a round shows the win icon,
// the others the correct flag, and only the game's last one the closing cheer. Each round is
// scored once, after its last question.
TEST_F(DancingGameTest, ARoundKeepsItsButtonsAndAsksTheirCharactersInTurn) {
    MakeRun({{1, 2, 3, 4, 5, 6}, {3, 4, 5, 6, 7, 8}});
    MakeGame();
    Play();
    WaitUntilTappable();
    EXPECT_TRUE(scene->TextNum3->activeSelf()) << "the countdown runs while the buttons answer";
    EXPECT_EQ(scene->CountdownsPlayed(), 1);
    const std::vector<int> dealt = Buttons();
    EXPECT_EQ(std::set<int>(dealt.begin(), dealt.end()), (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Asked(), 1);
    EXPECT_EQ(On(static_cast<int>(std::find(tap->TheChooseList.begin(), tap->TheChooseList.end(), tap->CorrectTap) - tap->TheChooseList.begin()))->ID, 1);

    RunFor(4.5f);
    EXPECT_FALSE(scene->TextGo->activeSelf());
    EXPECT_EQ(std::count_if(scene->spotLights.begin(), scene->spotLights.end(), [](const auto& light) { return !light->activeSelf(); }), 1)
        << "one spotlight is dark at a time";
    EXPECT_EQ(scene->heartTweenHolder->transform()->localScale().x >= 2.0f, true) << "the heart has grown back to its scale";
    TapWrong();
    EXPECT_FALSE(tap->Interactable()) << "the buttons wait while Nubo shakes";
    RunFor(0.1f);
    EXPECT_TRUE(scene->FlagWrong->activeSelf());
    WaitUntilTappable();
    EXPECT_FALSE(scene->FlagWrong->activeSelf());
    EXPECT_EQ(Asked(), 1) << "a wrong tap asks again";

    for (int k = 0; k < 6; ++k) {
        WaitUntilTappable();
        EXPECT_EQ(Buttons(), dealt) << "the buttons keep their characters for the round";
        EXPECT_EQ(Asked(), k + 1);
        TapRight();
        RunFor(0.1f);
        EXPECT_EQ((k == 5 ? scene->IconWin : scene->FlagCorrect)->activeSelf(), true) << "question " << k + 1;
    }
    EXPECT_EQ(Logged("right: the win icon blinks"), 1);
    EXPECT_EQ(Logged("right: the correct flag blinks"), 5);
    WaitUntilTappable();
    EXPECT_EQ(Logged("MarkCharacterScore"), 6);
    EXPECT_EQ(Logged("MarkCharacterScore: character 1 wrong"), 1);
    const std::vector<int> second = Buttons();
    EXPECT_EQ(std::set<int>(second.begin(), second.end()), (std::set<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(scene->CountdownsPlayed(), 1) << "no countdown after the first question";
    for (int k = 0; k < 6; ++k) {
        WaitUntilTappable();
        EXPECT_EQ(Logged("the last question is answered"), 0);
        TapRight();
    }
    RunFor(6.0f);
    EXPECT_EQ(Logged("the last question is answered"), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(game->totalCorrectNum, 11);
    EXPECT_EQ(game->totalWrongNum, 1);
    EXPECT_FLOAT_EQ(game->Scoring(), 11.0f / 12.0f);
}

// Without the pause a second wrong tap restarts the wrong blink (the first one's continuation is
// dropped), and a right tap during the blink hides the flag at once.
TEST_F(DancingGameTest, AWrongBlinkRestartsOnASecondWrongTapAndStopsOnARightOne) {
    MakeRun({{1, 2, 3, 4, 5, 6}});
    MakeGame(false);
    Play();
    WaitUntilTappable();
    int continued = 0;
    scene->playFail(nullptr, [&] { ++continued; });
    RunFor(1.0f);
    scene->playFail(nullptr, [&] { ++continued; });
    RunFor(2.5f);
    EXPECT_EQ(continued, 1) << "only the last wrong tap's blink ran to its end";

    TapWrong();
    RunFor(0.1f);
    ASSERT_TRUE(scene->FlagWrong->activeSelf());
    TapRight();
    EXPECT_FALSE(scene->FlagWrong->activeSelf()) << "the right tap ends the wrong blink";
    RunFor(0.1f);
    EXPECT_TRUE(scene->FlagCorrect->activeSelf());
}

// Too few characters for the panel are reported; a character the round holds twice sits on one
// button, which is right each time it is asked, and the round still ends.
TEST_F(DancingGameTest, ARoundWithRepeatedCharactersPutsEachOnOneButton) {
    MakeRun({{1, 2, 1, 3}});
    MakeGame();
    Play();
    WaitUntilTappable();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "CharacterList.Count should not be less than 6"));
    std::vector<int> dealt = Buttons();
    EXPECT_EQ(std::count(dealt.begin(), dealt.end(), 1), 1);
    EXPECT_EQ(std::count(dealt.begin(), dealt.end(), -1), 3) << "the buttons left over are empty";
    std::vector<TapObject*> rights;
    for (int k = 0; k < 4; ++k) {
        WaitUntilTappable();
        rights.push_back(tap->CorrectTap.get());
        TapRight();
    }
    EXPECT_EQ(rights[0], rights[2]) << "the repeated character is asked on its one button";
    RunFor(6.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(game->totalWrongNum, 0);
}

}  // namespace
}  // namespace TB::QL::Minigame
