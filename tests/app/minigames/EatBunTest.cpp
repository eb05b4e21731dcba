/*
 * Checks how eat-bun progress spreads over a star bar, then plays whole runs of the game by
 * dropping buns on or beside a mouth. The run tests follow one order: define the rounds, build the
 * object tree, play, and wait until a round's buns are ready before picking one. A simulated drop
 * then drives the drag item's event, and the outcome is read from the round's exam record, the log
 * and the bun's position. The scene, the attach activity and the game share one mouth area, so a
 * drop reaches all of them.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "GameRunFixture.h"
#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/minigames/EatBun/EatBaozi.h"
#include "app/minigames/EatBun/EatBaoziSceneCtrl.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace TB::QL::Minigame {
namespace {

using engine::Vector3;

// The star bar of at most five stars, each an equal part of the run.
TEST(EatBunStarsTest, TheRunSpreadsOverAtMostFiveStars) {
    struct Case {
        float filled, total;
        int rounds;
        int full, stars;
        float share;
    };
    // Worked case: 1 of 8 rounds on a bar of five stars fills 1 / 8 * 5 = 0.625 stars, so none is
    // full and the next has a share of 0.625. With 3 rounds the bar has only three stars, and each
    // round fills exactly one. A full bar has share 0, as no star is left to fill, and the
    // all-zero row expects zeros rather than a division by zero.
    const Case cases[] = {
        {0, 8, 8, 0, 5, 0.0f},   {4, 8, 8, 2, 5, 0.5f},  {8, 8, 8, 5, 5, 0.0f},    {1, 8, 8, 0, 5, 0.625f},
        {1, 3, 3, 1, 3, 0.0f},   {2, 3, 3, 2, 3, 0.0f},  {0.5f, 1, 1, 0, 1, 0.5f}, {3, 6, 6, 2, 5, 0.5f},
        {0, 0, 0, 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        const auto p = MiniGameActivity::SpreadOverStars(c.filled, c.total, c.rounds, EatBaozi::MaxStars);
        EXPECT_EQ(p.full, c.full) << c.filled << "/" << c.total;
        EXPECT_EQ(p.stars, c.stars) << c.filled << "/" << c.total;
        EXPECT_NEAR(p.share, c.share, 1e-4f) << c.filled << "/" << c.total;
    }
}

// The eat-bun game with its buns on a steamer at the left and Nubo's mouth at (5, 0).
class EatBunTest : public GameRunFixture {
protected:
    void SetUp() override {
        GameRunFixture::SetUp();
        Begin(MiniGameType::EatingBun);
    }
    void Build(int buns) {
        auto* root = engine::GameObject::Create("MiniGame_EatingBun");
        game = root->AddComponent<EatBaozi>();
        auto* stage = engine::GameObject::Create("Scene", root->transform());
        scene = stage->AddComponent<EatBaoziSceneCtrl>();
        attach = engine::GameObject::Create("Attach", root->transform())->AddComponent<DynamicAttach>();
        attach->playHintVoOnStart = attach->playWrongVO = attach->playReward = false;
        auto* mouthObject = engine::GameObject::Create("Mouth", stage->transform());
        // With a 2 by 2 collider the mouth covers x 4 to 6 and y -1 to 1. The drops at (5, 0) land
        // in it and the one at (0, 3) misses it.
        mouthObject->transform()->SetPosition({5, 0, 0});
        mouthObject->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        mouth = mouthObject->AddComponent<DynamicAttachArea>();
        mouth->attachPoint = mouthObject->transform();
        attach->areas.emplace_back(mouth);
        auto* steamer = engine::GameObject::Create("Steamer", stage->transform());
        steamer->transform()->SetPosition({-4, -2, 0});
        for (int i = 0; i < buns; ++i) {
            auto* bun = engine::GameObject::Create("Bun_" + std::to_string(i + 1), steamer->transform());
            // Offsets are local to the steamer at (-4, -2), so four buns stand at x -4, -2.5, -1
            // and 0.5, outside the mouth's box before they are dragged.
            bun->transform()->SetLocalPosition({1.5f * static_cast<float>(i), 0, 0});
            bun->AddComponent<engine::BoxCollider2D>();
            bun->AddComponent<TBCommon::TBDrag2D>();
            auto* choice = bun->AddComponent<BaoziChoice>();
            choice->DragItem = bun->AddComponent<Lesson::LessonDragItem>();
            choice->svgCharacterTextMesh = engine::GameObject::Create("Text", bun->transform())->AddComponent<engine::TextMesh>();
            scene->ChoiceList.emplace_back(choice);
        }
        auto* button = engine::GameObject::Create("PlaySoundButton", stage->transform())->AddComponent<Core::TapChecker>();
        button->setupOnStart = false;
        scene->playSoundBtn = button;
        scene->pinyinText = engine::GameObject::Create("Pinyin", stage->transform())->AddComponent<engine::TextMesh>();
        scene->_container = steamer->transform();
        scene->_mouthPosition = mouthObject->transform();
        scene->attachGame = attach;
        game->sceneCtrl = scene;
        game->gameActivity = attach;
        game->attachArea = mouth;
    }
    // Waits for a ready line beyond those already consumed. The counter grows only on success, so
    // each call stands for one further round, and calling it once too often times out after 20
    // simulated seconds.
    void WaitForBuns() {
        ASSERT_TRUE(RunUntil([this] { return Logged("the buns are ready") > readyRounds; }, 20.0f)) << "no round started";
        ++readyRounds;
    }
    // Returns the first bun that holds a character and has the wanted correctness, or null when
    // there is none. Buns without a character are skipped, as their choice data belongs to no
    // choice of the round.
    BaoziChoice* Bun(bool right) const {
        for (size_t i = 0; i < scene->ChoiceList.size(); ++i) {
            auto* bun = scene->Bun(i);
            if (bun && bun->HasCharacter() && bun->choiceData.IsCorrect == right) return bun;
        }
        return nullptr;
    }
    // Lets the bun go at `at`, as the end of a drag does.
    void DropAt(BaoziChoice* bun, Vector3 at) {
        // The position must be set before the event fires, because the drop is judged by where the
        // bun is at that moment.
        bun->DragItem->drag()->transform()->SetPosition(at);
        bun->DragItem->OnDragEvent.Invoke(bun->DragItem.get(), false);
    }
    // Looks up the asked character's mark in the current round: 0 is unanswered and -1 is wrong.
    // An id missing from the record yields 1, which matches neither, so the expectations fail
    // instead of passing by accident.
    int AskedMark() const {
        const int asked = attach->ExamCharacterID();
        for (const auto& [id, value] : game->examRecordPerRound)
            if (id == asked) return value;
        return 1;
    }

    EatBaozi* game = nullptr;
    EatBaoziSceneCtrl* scene = nullptr;
    DynamicAttach* attach = nullptr;
    DynamicAttachArea* mouth = nullptr;
    int readyRounds = 0;
};

// A wrong bun on the mouth counts the round's character wrong once and flies home; one let go
// beside the mouth counts nothing and flies home; the right one is eaten and the run goes on.
TEST_F(EatBunTest, AWrongBunOnTheMouthCountsOnceAndFliesHomeABunBesideItCountsNothing) {
    MakeRun({{1}, {2}});
    Build(4);
    Play(game);
    WaitForBuns();
    BaoziChoice* wrong = Bun(false);
    ASSERT_NE(wrong, nullptr);
    // Read only once the round is ready, in the steamer's local space, as the spot each later
    // flight must end at.
    const Vector3 home = wrong->transform()->localPosition();
    EXPECT_EQ(AskedMark(), 0) << "asked and not yet answered";

    DropAt(wrong, {0, 3, 0});
    RunFor(1.0f);
    EXPECT_EQ(AskedMark(), 0) << "beside the mouth";
    EXPECT_EQ(Logged("is let go beside the mouth"), 1);
    EXPECT_NEAR((wrong->transform()->localPosition() - home).magnitude(), 0.0f, 1e-3f);

    DropAt(wrong, {5, 0, 0});
    // Checked before any time passes: the mark is set by the drop itself, not by the flight home.
    EXPECT_EQ(AskedMark(), -1) << "the round's character counts wrong";
    RunFor(1.0f);
    EXPECT_NEAR((wrong->transform()->localPosition() - home).magnitude(), 0.0f, 1e-3f) << "back in the steamer";
    DropAt(wrong, {5, 0, 0});
    RunFor(1.0f);
    // Kept before the right drop, since the next round asks another character and the id would
    // change.
    const int asked = attach->ExamCharacterID();
    EXPECT_EQ(Logged("goes into the mouth: wrong for"), 2);

    DropAt(Bun(true), {5, 0, 0});
    WaitForBuns();
    EXPECT_EQ(Logged("MarkCharacterScore: character " + std::to_string(asked) + " wrong"), 1) << "two wrong buns, one wrong mark";
    EXPECT_NEAR((wrong->transform()->localPosition() - home).magnitude(), 0.0f, 1e-3f);
    DropAt(Bun(true), {5, 0, 0});
    ASSERT_TRUE(RunUntil([this] { return finished > 0; }, 20.0f));
    // The first round stays wrong despite its right bun at the end, and the second is right at
    // once, hence one of each.
    EXPECT_EQ(game->totalCorrectNum, 1);
    EXPECT_EQ(game->totalWrongNum, 1);
}

// From the right drop to the next round's start the pronunciation button rests; the eaten bun is
// back on the steamer, whole and upright, for the next round.
TEST_F(EatBunTest, ThePronunciationButtonRestsFromTheRightDropToTheNextStart) {
    MakeRun({{1}, {2}});
    Build(4);
    Play(game);
    WaitForBuns();
    EXPECT_TRUE(scene->canTapPinyin);
    BaoziChoice* right = Bun(true);
    const Vector3 home = right->transform()->localPosition();
    engine::Transform* steamer = right->transform()->parent();
    DropAt(right, {5, 0, 0});
    EXPECT_FALSE(scene->canTapPinyin) << "at the drop, before the bun has reached the mouth";
    // Presses the button every 0.25 s for at most 15 s while only the first round has been
    // announced. The check comes before time advances, so the step in which the next round opens
    // is not expected to be still resting.
    for (int i = 0; i < 60 && Logged("the buns are ready") == 1; ++i) {
        scene->onTapSoundBtn();
        EXPECT_FALSE(scene->canTapPinyin);
        RunFor(0.25f);
    }
    WaitForBuns();
    EXPECT_TRUE(scene->canTapPinyin);
    // The parent is compared first, because equal local positions mean the same place only under
    // the same steamer.
    EXPECT_EQ(right->transform()->parent(), steamer);
    EXPECT_NEAR((right->transform()->localPosition() - home).magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR(right->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(scene->_container->localEulerAngles().z, 0.0f, 1e-3f);
}

// Every choice needs a bun: a steamer of two buns for a round of four choices gets a clear error
// and the round offers one distractor; a steamer of more buns than choices leaves the rest off.
TEST_F(EatBunTest, TheBunCountMustMatchTheChoices) {
    MakeRun({{1}});
    Build(2);
    Play(game);
    WaitForBuns();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "has 2 buns for the 4 choices of round 1")) << log().Dump();
    // Both buns are filled, one with the answer and one with a distractor, so the round can still
    // be won.
    EXPECT_TRUE(scene->Bun(0)->HasCharacter());
    EXPECT_TRUE(scene->Bun(1)->HasCharacter());
    DropAt(Bun(true), {5, 0, 0});
    ASSERT_TRUE(RunUntil([this] { return finished > 0; }, 20.0f));
    EXPECT_EQ(game->totalCorrectNum, 1);
}

TEST_F(EatBunTest, BunsBeyondTheChoicesStayOffTheSteamer) {
    MakeRun({{1}});
    Build(6);
    Play(game);
    WaitForBuns();
    int shown = 0;
    for (size_t i = 0; i < scene->ChoiceList.size(); ++i) shown += scene->Bun(i)->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 4) << "1 + WrongAnswerNum 3";
    // The jam items are the distractors alone: four buns shown less the right one.
    EXPECT_EQ(attach->JamItems().size(), 3u);
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "buns for the"));
}

}  // namespace
}  // namespace TB::QL::Minigame
