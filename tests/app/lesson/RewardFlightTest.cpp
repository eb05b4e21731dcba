/*
 * Releases flights of reward balloons and checks how many items come, when they come and which
 * event ends the flight. A test sets the screen size, builds a controller, starts the release with
 * a finish callback, then moves simulated time on and taps items through their raycast receivers.
 * The screen has to be set before the release, because the item count follows from it. The last
 * two tests leave the flight aside and check the score bar and its stars.
 */
#include "app/lesson/RewardBalloonController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "app/lesson/BigRewardBalloon.h"
#include "app/lesson/RewardBalloon.h"
#include "app/lesson/RewardScoreBar.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/EngineTest.h"
#include "tween/TweenAnimation.h"

namespace TB::QL::Lesson {
namespace {

class RewardFlightTest : public engine::testing::EngineTest {
protected:
    // A controller under "Reward" with one inactive balloon template, and a big balloon when asked.
    RewardBalloonController* MakeController(bool withBig = false) {
        auto* root = engine::GameObject::Create("Reward");
        controller = root->AddComponent<RewardBalloonController>();
        controller->balloonPrefabs = {Template<RewardBalloon>("Balloon")};
        if (withBig) {
            auto* big = Template<BigRewardBalloon>("BigBalloon");
            auto* animation = big->gameObject()->AddComponent<tween::TweenAnimation>();
            animation->autoPlay = false;
            animation->animationType = tween::TweenAnimation::AnimationType::Scale;
            animation->endValue = {2, 2, 2};
            controller->bigBalloonPrefab = big;
        }
        return controller;
    }

    // The object is switched off before its components are added, so the template itself takes no
    // part in the scene; one template serves a whole flight of copies.
    template <class T>
    T* Template(const std::string& name) {
        auto* object = engine::GameObject::Create(name);
        object->SetActive(false);
        object->AddComponent<engine::BoxCollider2D>();
        object->AddComponent<TBCommon::TBRaycastReceiver>();
        return object->AddComponent<T>();
    }

    // Calls the touch handler directly with an empty touch, so a tap needs no camera and no hit on
    // the collider.
    static void Tap(FlyUpItem* item) { item->GetComponent<TBCommon::TBRaycastReceiver>()->OnReceiverTouch({}); }

    void MakeMainCamera(float y) {
        auto* eye = engine::GameObject::Create("Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, y, -10});
        eye->AddComponent<engine::Camera>()->SetOrthographic(true);
    }

    // The controller made last; a second MakeController call replaces the pointer but leaves the
    // earlier object in the scene.
    RewardBalloonController* controller = nullptr;
    int finishes = 0;
    std::function<void()> Finish() {
        return [this] { ++finishes; };
    }
};

// The flight's size and pace follow the screen: density items per whole unit of aspect ratio,
// one every duration / density seconds, from within ±(aspect × 5) along x.
TEST_F(RewardFlightTest, TheFlightsCountAndPaceFollowTheScreen) {
    struct Case {
        int width, height;
        int items;
        float lastAt;  // when the last item appears
    };
    // The aspect ratio is cut to its whole part and multiplied by 20: 1920 / 1080 = 1.78 gives 20
    // items, 2400 / 1080 = 2.22 gives 40. The first item comes at 0 s, so the last of 20 comes at
    // 19 × 0.15 = 2.85 s.
    for (const Case c : {Case{1920, 1080, 20, 19 * 0.15f}, Case{2400, 1080, 40, 39 * 0.15f}, Case{1280, 800, 20, 19 * 0.15f},
                         Case{4000, 1000, 80, 79 * 0.15f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::SetResolution(c.width, c.height);
        MakeController()->ReleaseSmallBalloons({}, false);
        // Both counts show the whole flight before its first item exists; the current count runs
        // down from there.
        EXPECT_EQ(controller->GetBalloonCount(), c.items);
        EXPECT_EQ(controller->CurrentBalloonCount(), c.items);
        Step(0.001f);
        EXPECT_EQ(controller->balloons.size(), 1u) << "the first item at once";
        // For 20 items this stops at about 2.80 s with 19 out, and the next 0.1 s brings the last
        // one.
        RunFor(c.lastAt - 0.05f);
        EXPECT_EQ(controller->balloons.size(), static_cast<std::size_t>(c.items - 1));
        RunFor(0.1f);
        EXPECT_EQ(controller->balloons.size(), static_cast<std::size_t>(c.items));
        const float half = static_cast<float>(c.width) / static_cast<float>(c.height) * 5.0f;
        for (const auto& item : controller->balloons) EXPECT_LE(std::abs(item->transform()->localPosition().x), half);
        EXPECT_NEAR(controller->balloons.back()->transform()->localPosition().y, -10.0f, 0.5f) << "rising from -10";
        // The old flight has to go before the next case, or it would fly on through that case's
        // steps.
        engine::DestroyImmediate(controller->gameObject());
    }
}

// A flight of 20 starts at the finishing threshold, so one item gone brings the count to 19 and
// ends it, though the release has made just a few items by 0.5 s.
TEST_F(RewardFlightTest, WithoutAStarTheFirstItemToGoEndsALandscapeFlightOfTwenty) {
    engine::Screen::SetResolution(1920, 1080);
    MakeController()->ReleaseSmallBalloons(Finish(), false);
    RunFor(0.5f);
    ASSERT_FALSE(controller->balloons.empty());
    Tap(controller->balloons.front().get());
    EXPECT_EQ(finishes, 1);
    RunFor(12.0f);
    EXPECT_EQ(finishes, 1) << "the finish is dropped after it came";
    EXPECT_EQ(controller->CurrentBalloonCount(), 0);
}

// The mended fault: a tapped balloon used to be counted down by its burst and again when its
// rise ended (and when its burst clip ended), so a wide screen's flight ended while more than 20
// items were still flying, and the count went below zero.
TEST_F(RewardFlightTest, ATappedBalloonIsCountedDownOnce) {
    engine::Screen::SetResolution(2400, 1080);
    MakeController();
    int countAtFinish = -100;
    controller->ReleaseSmallBalloons(
        [this, &countAtFinish] {
            ++finishes;
            countAtFinish = controller->CurrentBalloonCount();
        },
        false);
    RunFor(1.0f);
    std::vector<FlyUpItem*> tapped;
    // A tap takes the item out of balloons at once, so front() gives a new one on each pass. The
    // kept pointers are read after the burst, so a burst item must not be destroyed on the spot.
    for (int i = 0; i < 5; ++i) {
        tapped.push_back(controller->balloons.front().get());
        Tap(tapped.back());
    }
    EXPECT_EQ(controller->CurrentBalloonCount(), 35);
    for (auto* item : tapped) EXPECT_TRUE(item->IsExploded());
    // The last item comes at 39 × 0.15 = 5.85 s, and 30 s also outlasts its rise. The finish comes
    // as the count falls to 20; the others fly on and still count down to 0.
    RunFor(30.0f);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(countAtFinish, RewardBalloonController::FinishCount) << "it ends with 20 items still flying";
    EXPECT_EQ(controller->CurrentBalloonCount(), 0) << "every item counted once";
}

TEST_F(RewardFlightTest, WithAStarOnlyTapsFromFourSecondsOnCountAndTheTenthBurstsEverything) {
    engine::Screen::SetResolution(1920, 1080);
    MakeController(true)->ReleaseSmallBalloons(Finish(), true);
    std::vector<engine::Vector3> over;
    controller->AfterClickOverEvent.Add([&over](engine::Vector3 where) { over.push_back(where); });
    RunFor(1.0f);
    Tap(controller->balloons.front().get());
    EXPECT_EQ(controller->BalloonClickCount(), 0) << "too early to count";
    // 1.0 + 3.1 = 4.1 s is just past the four seconds. The twentieth item came at 2.85 s, so no
    // new items join during the ten taps.
    RunFor(3.1f);
    ASSERT_TRUE(controller->StartCount());
    FlyUpItem* deciding = nullptr;
    for (int i = 0; i < 10; ++i) {
        ASSERT_FALSE(controller->balloons.empty());
        deciding = controller->balloons.front().get();
        // Read before the tap, since the tenth tap bursts the item and calls the handlers before
        // it returns.
        const engine::Vector3 where = deciding->transform()->position();
        Tap(deciding);
        if (i < 9) {
            EXPECT_EQ(finishes, 0);
        } else {
            ASSERT_EQ(over.size(), 1u);
            EXPECT_EQ(over.front(), where) << "the star shows at the deciding item";
        }
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(controller->balloons.empty()) << "everything burst";
    for (auto* item : controller->GetComponentsInChildren<FlyUpItem>(true)) {
        if (item->gameObject()->activeSelf()) {
            EXPECT_TRUE(item->IsExploded()) << item->gameObject()->name();
        }
    }
    RunFor(10.0f);
    EXPECT_EQ(finishes, 1) << "no big balloon follows";
}

TEST_F(RewardFlightTest, AnUnmetGoalBringsTheBigBalloonWhichBurstsByItselfAfterEightSeconds) {
    engine::Screen::SetResolution(1920, 1080);
    // A camera at height 1 tells the screen centre from the world's origin: the balloon must come
    // to rest at y = 1, not 0.
    MakeMainCamera(1.0f);
    MakeController(true)->ReleaseSmallBalloons(Finish(), true);
    std::vector<engine::Vector3> over;
    controller->AfterClickOverEvent.Add([&over](engine::Vector3 where) { over.push_back(where); });
    // Twenty items at 0.15 s make a release of 3 s, and the big balloon follows it.
    RunFor(3.0f + 0.01f);
    const auto big = controller->GetComponentsInChildren<BigRewardBalloon>(false);
    ASSERT_EQ(big.size(), 1u) << "after the last small item";
    EXPECT_NEAR(big.front()->transform()->localPosition().y, -10.0f, 0.3f);
    RunFor(3.0f);
    EXPECT_NEAR(big.front()->transform()->position().y, 1.0f, 1e-3f) << "floats at the screen centre";
    EXPECT_TRUE(big.front()->GetComponent<tween::TweenAnimation>()->tween().IsActive()) << "its own tween from 3 s";
    // The balloon is about 3 s old here; 4.9 s more bring it just short of eight, and the next 0.2
    // s carry it past.
    RunFor(4.9f);
    EXPECT_EQ(finishes, 0);
    RunFor(0.2f);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(over.size(), 1u);
    EXPECT_TRUE(big.front()->IsExploded());
}

// A flight that makes no item (its templates missing, or a portrait screen, narrower than 1:1)
// would wait for ever for one to go: it ends when its release does.
TEST_F(RewardFlightTest, AFlightWithoutItemsEndsWithItsRelease) {
    engine::Screen::SetResolution(1920, 1080);
    MakeController();
    controller->balloonPrefabs = {engine::Ref<FlyUpItem>()};
    controller->ReleaseSmallBalloons(Finish(), false);
    RunFor(3.5f);
    EXPECT_TRUE(log().Contains("find null reference in balloonPrefabs!"));
    EXPECT_EQ(controller->CurrentBalloonCount(), 0);
    EXPECT_TRUE(controller->balloons.empty());
    EXPECT_EQ(finishes, 1);

    // 1080 / 1920 = 0.56 has the whole part 0, so no item is due and the finish comes within 0.1
    // s. The first controller has finished by now, so the second finish can be put down to this
    // flight.
    engine::Screen::SetResolution(1080, 1920);
    MakeController()->ReleaseSmallBalloons(Finish(), false);
    EXPECT_EQ(controller->GetBalloonCount(), 0);
    RunFor(0.1f);
    EXPECT_EQ(finishes, 2);
}

TEST_F(RewardFlightTest, HalfAScoreGrowsTheBarToHalfAndCallsBackAfterwards) {
    auto* root = engine::GameObject::Create("Score");
    auto* bar = root->AddComponent<RewardScoreBar>();
    bar->progressBar = engine::GameObject::Create("Bar", root->transform())->transform();
    auto* star = engine::GameObject::Create("Star", root->transform())->transform();
    // The star's place before ShowProgress stands for the full bar, so a score of 50 must leave it
    // at 4 × 0.5 = 2.
    star->SetPosition({4, 0, 0});
    bar->progressBarStar = star;
    bool called = false;
    bar->ShowProgress(50, [&called] { called = true; });
    EXPECT_EQ(bar->progressBar->localScale().x, 0.0f);
    RunFor(0.3f + 0.6f + 0.02f);
    EXPECT_NEAR(bar->progressBar->localScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(star->position().x, 2.0f, 1e-4f) << "the star rides half way";
    EXPECT_FALSE(called);
    RunFor(0.7f);
    EXPECT_TRUE(called);
}

TEST_F(RewardFlightTest, AStarLightsOnceTheBarReachesItsShare) {
    EXPECT_FALSE(RewardScoreBar::StarLit(0, 3, 0.30f));
    // 0.33 is a little under 1/3 and must still light the first star, so a plain comparison with
    // (index + 1) / count would fail here.
    EXPECT_TRUE(RewardScoreBar::StarLit(0, 3, 0.33f));
    EXPECT_FALSE(RewardScoreBar::StarLit(1, 3, 0.5f));
    EXPECT_TRUE(RewardScoreBar::StarLit(2, 3, 1.0f));
}

}  // namespace
}  // namespace TB::QL::Lesson
