#include <gmock/gmock.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../GameRunFixture.h"
#include "../../activities/FlipBookFrames.h"
#include "app/activities/SVGFramesClipLoader.h"
#include "app/minigames/ReloadableShooting.h"
#include "app/minigames/SVGFramesClipSequence.h"
#include "app/minigames/ShootEgg/EggChoice.h"
#include "app/minigames/ShootEgg/FinalReward.h"
#include "app/minigames/ShootEgg/ShootingActivity.h"
#include "app/minigames/ShootEgg/ShootingSceneCtrl.h"
#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace TB::QL::Minigame {
namespace {

using Core::SVGAnimator;
using Core::SVGFramesClip;
using Core::SVGFramesClipLoader;

// A clip of `frames` drawings at `fps`, registered under Test/<name>.
engine::AssetRef TestClip(const std::string& name, int frames, float fps) {
    auto clip = std::make_shared<SVGFramesClip>();
    clip->name = name;
    clip->FPS = fps;
    clip->Frames = Core::flipbook::Frames(frames);
    return SVGFramesClipLoader::Register("Test/" + name, clip);
}

SVGAnimator* MakeAnimator(const std::string& name, engine::Transform* parent, const std::vector<engine::AssetRef>& clips) {
    auto* animator = engine::GameObject::Create(name, parent)->AddComponent<SVGAnimator>();
    animator->clips = clips;
    return animator;
}

// The egg game built in code under a main camera of half height 5 on a 1280 x 800 screen: five
// slots along y -1.4, an egg template with three crack clips, a parrot whose clips last 1 s.
class ShootEggGameTest : public GameRunFixture {
protected:
    static constexpr float SlotX[5] = {-5.6f, -2.8f, 0.0f, 2.8f, 5.6f};

    void SetUp() override {
        GameRunFixture::SetUp();
        Begin(MiniGameType::ShootEgg);
        engine::Screen::SetResolution(1280, 800);
        auto* eye = engine::GameObject::Create("Camera");
        eye->transform()->SetPosition({0, 0, -10});
        eye->AddComponent<engine::Camera>()->SetOrthographic(true);
        eye->SetTag("MainCamera");
    }
    void MakeGame() {
        auto* root = engine::GameObject::Create("Game");
        game = root->AddComponent<ReloadableShooting>();
        scene = engine::GameObject::Create("Scene", root->transform())->AddComponent<ShootingSceneCtrl>();
        shooting = engine::GameObject::Create("Shooting", root->transform())->AddComponent<ShootingActivity>();
        for (float x : SlotX) {
            auto* slot = engine::GameObject::Create("Slot", scene->transform())->transform();
            slot->SetPosition({x, -1.4f, 0.0f});
            scene->eggPosList.push_back(slot);
        }
        auto* egg = engine::GameObject::Create("EggTemplate", scene->transform());
        auto* choice = egg->AddComponent<EggChoice>();
        auto* box = egg->AddComponent<engine::BoxCollider2D>();
        box->SetSize({1.8f, 2.4f});
        choice->col = box;
        for (int i = 0; i < 5; ++i) choice->facadeColors.push_back(engine::Color(0.1f * static_cast<float>(i), 0.5f, 0.5f));
        const std::vector<engine::AssetRef> cracks = {TestClip("Hit1", 2, 8), TestClip("Hit2", 2, 8), TestClip("Hit3", 2, 8)};
        choice->eggHit = MakeAnimator("EggHit", egg->transform(), cracks);
        choice->eggBreakFront = MakeAnimator("Front", egg->transform(), {TestClip("Front", 1, 8)});
        choice->eggBreakBehind = MakeAnimator("Behind", egg->transform(), {TestClip("Behind", 1, 8)});
        for (const char* name : {"Chick", "Star"})
            choice->hidenObjectList.push_back(engine::GameObject::Create(name, egg->transform())->AddComponent<Core::DelayBehaviour>());
        egg->SetActive(false);
        scene->eggTemplate = choice;
        scene->gameActivity = shooting;
        scene->sceneCurtain = engine::GameObject::Create("Curtain", scene->transform());
        const auto parrotClip = [](const char* name) { return TestClip(name, 12, 12); };
        scene->blueParrotIdle = parrotClip("Idle");
        scene->blueParrotHappy = parrotClip("Happy");
        scene->blueParrotSad = parrotClip("Sad");
        scene->blueParrotToPinyin = parrotClip("ToPinyin");
        scene->blueParrot = MakeAnimator("Parrot", scene->transform(),
                                         {scene->blueParrotIdle, scene->blueParrotHappy, scene->blueParrotSad, scene->blueParrotToPinyin});
        auto* reward = engine::GameObject::Create("Reward", scene->transform());
        scene->finalReward = reward->AddComponent<FinalReward>();
        scene->finalReward->finalReward = reward->AddComponent<SVGFramesClipSequence>();
        auto* bullet = engine::GameObject::Create("Bullet", root->transform());
        bullet->SetActive(false);
        shooting->bulletTemplate = bullet->AddComponent<GameSkin>();
        shooting->bulletRoot = engine::GameObject::Create("BulletRoot", root->transform())->transform();
        shooting->sling = engine::GameObject::Create("Sling", root->transform());
        shooting->sling->transform()->SetPosition({0.0f, -4.0f, 0.0f});
        game->sceneCtrl = scene;
        game->gameActivity = shooting;
    }
    // Plays the run until the round's question is open (the parrot has asked).
    void PlayUntilOpen() {
        for (int i = 0; i < 400 && !shooting->isEnable; ++i) RunFor(0.05f);
        ASSERT_TRUE(shooting->isEnable) << "no round opened";
    }
    void ShootAt(EggChoice* egg) {
        const auto at = engine::Camera::main()->WorldToScreenPoint(egg->transform()->position());
        shooting->Shoot({at.x, at.y});
    }
    EggChoice* Right() const { return shooting->GetCorrectChoice(); }
    EggChoice* AWrong() const { return shooting->GetWrongChoice().front(); }
    // The current round's record of the asked character: 0 right so far, -1 wrong.
    int Record() const {
        for (const auto& [id, value] : game->examRecordPerRound)
            if (id == shooting->ExamCharacterID()) return value;
        return 1;
    }

    ReloadableShooting* game = nullptr;
    ShootingSceneCtrl* scene = nullptr;
    ShootingActivity* shooting = nullptr;
};

// A round deals one egg per choice (the round's wrong-answer count plus the asked character) into
// distinct slots with distinct shell colours; the template stays hidden and a smaller round
// leaves the surplus eggs out.
TEST_F(ShootEggGameTest, ARoundDealsItsEggsIntoDistinctSlotsAndColours) {
    MakeRun({{1}, {2}});
    ctrl->RoundList[1].DifficultyCfg.WrongAnswerNum = 1;
    MakeGame();
    Play(game);
    PlayUntilOpen();
    ASSERT_EQ(shooting->eggList.size(), 4u) << "the fixture's rounds ask for three wrong answers";
    std::set<engine::Transform*> slots;
    std::set<float> colours;
    for (const auto& egg : shooting->eggList) {
        slots.insert(egg->transform()->parent());
        colours.insert(egg->facadeColor.r);
        EXPECT_TRUE(egg->gameObject()->activeSelf());
    }
    EXPECT_EQ(slots.size(), 4u);
    EXPECT_EQ(colours.size(), 4u);
    EXPECT_FALSE(scene->eggTemplate->gameObject()->activeSelf());
    EXPECT_EQ(Right()->choiceData.Character->ID, 1);
    EXPECT_FLOAT_EQ(scene->sceneCurtain->transform()->localPosition().y, ShootingSceneCtrl::CurtainOpenY);

    for (int i = 0; i < 3; ++i) ShootAt(Right());
    for (int i = 0; i < 200 && shooting->eggList.size() != 2; ++i) RunFor(0.05f);
    EXPECT_EQ(shooting->eggList.size(), 2u) << "the second round has one wrong answer";
}

// The right egg takes exactly three hits: it cracks with the first two and opens with the third,
// at which shooting stops, so a fourth touch fires nothing. The cheer waits for the third bullet
// (0.3 s); the shell opens 0.5 s later and the round ends 3 s after that.
TEST_F(ShootEggGameTest, TheRightEggOpensAtItsThirdHitAndTheRoundEndsAfterTheSurprise) {
    MakeRun({{1}, {2}});
    MakeGame();
    Play(game);
    PlayUntilOpen();
    auto* egg = Right();
    ShootAt(egg);
    ShootAt(egg);
    EXPECT_EQ(egg->CurHit(), 2);
    EXPECT_TRUE(egg->canShot);
    RunFor(0.35f);
    EXPECT_EQ(egg->eggHit->CurrentClipName(), "Hit2");
    EXPECT_EQ(Logged("the parrot cheers"), 0);
    const auto bullets = shooting->bulletRoot->childCount();
    ShootAt(egg);
    EXPECT_FALSE(egg->canShot);
    EXPECT_FALSE(shooting->isEnable);
    ShootAt(egg);
    EXPECT_EQ(shooting->bulletRoot->childCount(), bullets + 1) << "the fourth touch fires nothing";
    EXPECT_EQ(egg->CurHit(), 3);
    EXPECT_EQ(Logged("the parrot cheers"), 0) << "not at the touch";
    RunFor(0.32f);
    EXPECT_EQ(Logged("the parrot cheers"), 1);
    EXPECT_EQ(egg->eggHit->CurrentClipName(), "Hit3");
    RunFor(0.45f);
    EXPECT_TRUE(egg->eggHit->gameObject()->activeSelf());
    RunFor(0.1f);
    EXPECT_FALSE(egg->eggHit->gameObject()->activeSelf()) << "the shell opens 0.5 s after the hit";
    ASSERT_NE(egg->ShownSurprise(), nullptr);
    int shown = 0;
    for (const auto& surprise : egg->hidenObjectList) shown += surprise->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Record(), 0) << "right at the first try";
    RunFor(2.8f);
    EXPECT_EQ(Logged("MarkCharacterScore"), 0);
    RunFor(1.2f);
    EXPECT_EQ(Logged("MarkCharacterScore: character 1 right"), 1);
    EXPECT_EQ(Logged("the curtain closes"), 1);
}

// A wrong egg is marked at the touch, before its bullet lands, and again at a second touch; once
// its bullet has landed it lies broken and a touch there hits nothing. A touch on an empty spot
// turns the sling and fires but marks nothing.
TEST_F(ShootEggGameTest, AWrongEggIsMarkedAtTheTouchAndBreaksWhenItsBulletLands) {
    MakeRun({{1}, {2}});
    MakeGame();
    Play(game);
    PlayUntilOpen();
    shooting->Shoot({640.0f, 700.0f});
    EXPECT_EQ(shooting->bulletRoot->childCount(), 1);
    EXPECT_GT(shooting->sling->transform()->up().y, 0.99f) << "aimed straight up";
    EXPECT_EQ(Record(), 0);
    EXPECT_EQ(Logged("hits no egg"), 1);

    auto* wrong = AWrong();
    ShootAt(wrong);
    EXPECT_EQ(Record(), -1) << "marked at the touch";
    EXPECT_TRUE(wrong->canShot) << "breaks when the bullet lands";
    ShootAt(wrong);
    EXPECT_EQ(Logged("hits a wrong egg"), 2);
    RunFor(0.35f);
    EXPECT_FALSE(wrong->canShot);
    EXPECT_FALSE(wrong->eggHit->gameObject()->activeSelf());
    EXPECT_TRUE(wrong->eggBreakFront->gameObject()->activeSelf());
    EXPECT_EQ(wrong->ShownSurprise(), nullptr) << "a wrong egg is empty";
    EXPECT_EQ(Logged("the parrot is sad"), 2);
    ShootAt(wrong);
    EXPECT_EQ(Logged("hits a wrong egg"), 2);
    EXPECT_EQ(Logged("hits no egg"), 2);

    for (int i = 0; i < 3; ++i) ShootAt(Right());
    RunFor(5.0f);
    EXPECT_EQ(Logged("MarkCharacterScore: character 1 wrong"), 1) << "wrong once however often";
    EXPECT_EQ(shooting->bulletRoot->childCount(), 0) << "landed bullets go after their splash, so a game does not pile them up";
}

// The last round ends with the final reward and no curtain move; the run is scored over its
// rounds: a round with a wrong egg first counts wrong, a clean one right.
TEST_F(ShootEggGameTest, TheLastRoundEndsWithTheFinalRewardAndTheRunIsScored) {
    MakeRun({{1}, {2}});
    MakeGame();
    Play(game);
    PlayUntilOpen();
    ShootAt(AWrong());
    for (int i = 0; i < 3; ++i) ShootAt(Right());
    RunFor(5.0f);
    PlayUntilOpen();
    for (int i = 0; i < 3; ++i) ShootAt(Right());
    RunFor(6.0f);
    EXPECT_EQ(Logged("the curtain closes"), 1) << "only between the rounds";
    EXPECT_EQ(Logged("the final reward plays"), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(game->totalWrongNum, 1);
    EXPECT_EQ(game->totalCorrectNum, 1);
    EXPECT_FLOAT_EQ(game->Scoring(), 0.5f);
    EXPECT_FLOAT_EQ(scene->sceneCurtain->transform()->localPosition().y, ShootingSceneCtrl::CurtainOpenY) << "it stays open";
}

TEST_F(ShootEggGameTest, TheCorrectAndWrongChoicesFollowTheCorrectIndex) {
    MakeGame();
    for (int i = 0; i < 3; ++i) shooting->eggList.push_back(engine::GameObject::Create("Egg")->AddComponent<EggChoice>());
    struct Case {
        int index;
        int correct;  // -1: none
        size_t wrong;
    };
    for (const Case& c : {Case{0, 0, 2}, Case{2, 2, 2}, Case{-1, -1, 3}, Case{3, -1, 3}}) {
        shooting->CorrectIndex = c.index;
        EXPECT_EQ(shooting->GetCorrectChoice(), c.correct < 0 ? nullptr : shooting->eggList[static_cast<size_t>(c.correct)].get()) << c.index;
        EXPECT_EQ(shooting->GetWrongChoice().size(), c.wrong) << c.index;
    }
}

// The clip sequence plays its clips on one animator, each for its duration, and ends after the
// last; with none it ends at once. A second Play runs beside the first, and Stop stops the later.
class ClipSequenceTest : public engine::testing::EngineTest {};

TEST_F(ClipSequenceTest, EachClipPlaysForItsDurationInTurn) {
    auto* object = engine::GameObject::Create("Reward");
    auto* sequence = object->AddComponent<SVGFramesClipSequence>();
    const auto a = TestClip("SeqA", 6, 12);  // 0.5 s
    const auto b = TestClip("SeqB", 12, 12);  // 1 s
    sequence->svgAnimator = MakeAnimator("Animator", object->transform(), {a, b});
    sequence->Play();
    Step();
    EXPECT_FALSE(sequence->coroutineSeq.IsRunning()) << "no clips: over at once";

    sequence->clips = {a, b};
    sequence->Play();
    EXPECT_EQ(sequence->svgAnimator->CurrentClipName(), "SeqA");
    RunFor(0.45f);
    EXPECT_EQ(sequence->svgAnimator->CurrentClipName(), "SeqA");
    RunFor(0.1f);
    EXPECT_EQ(sequence->svgAnimator->CurrentClipName(), "SeqB");
    RunFor(0.9f);
    EXPECT_TRUE(sequence->coroutineSeq.IsRunning());
    RunFor(0.1f);
    EXPECT_FALSE(sequence->coroutineSeq.IsRunning()) << "over after the last clip's wait";

    sequence->Play();
    const auto first = sequence->coroutineSeq;
    sequence->Play();
    sequence->Stop();
    EXPECT_TRUE(first.IsRunning()) << "Stop ends only the later one";
    EXPECT_TRUE(sequence->svgAnimator->IsPlaying()) << "the clip on screen plays on";
}

}  // namespace
}  // namespace TB::QL::Minigame
