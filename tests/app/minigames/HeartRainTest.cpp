#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "../hub/LibraryFixture.h"
#include "TBFramework/common/Input/TBDrag2D.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "app/minigames/HeartRain/DancingMachine.h"
#include "app/minigames/HeartRain/DancingTrigger.h"
#include "app/minigames/HeartRain/HeartChar.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/LogCapture.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL {
namespace {

// The heart-rain machine over the fixture's dictionary (ids 1 to 8): a heart falls from y = 4 to
// y = -4 in 1 / HEART_SPEED seconds; the lever, shutters and hint are plain objects.
class HeartRainTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        auto* root = engine::GameObject::Create("Machine");
        machine = root->AddComponent<DancingMachine>();
        machine->COUNTDOWN_TIME = 1.0f;
        machine->toggleBar = engine::GameObject::Create("Lever", root->transform());
        machine->hintToggleBar = engine::GameObject::Create("LeverHint", root->transform());
        machine->screenShadow1 = engine::GameObject::Create("Shutter1", root->transform());
        machine->screenShadow2 = engine::GameObject::Create("Shutter2", root->transform());
        machine->heartRoot = engine::GameObject::Create("Hearts", root->transform())->transform();
        machine->heartFrom = engine::GameObject::Create("From", root->transform())->transform();
        machine->heartFrom->SetPosition({0, 4, 0});
        machine->heartTo = engine::GameObject::Create("To", root->transform())->transform();
        machine->heartTo->SetPosition({0, -4, 0});
        machine->heartTemplate = MakeHeart(root->transform())->gameObject();
        machine->heartTemplate->SetActive(false);
    }
    static HeartChar* MakeHeart(engine::Transform* parent) {
        auto* object = engine::GameObject::Create("Heart", parent);
        auto* heart = object->AddComponent<HeartChar>();
        heart->normalHeart = engine::GameObject::Create("Normal", object->transform());
        heart->normalHeart->AddComponent<engine::vector::VectorRenderer>();
        heart->wrongHeart = engine::GameObject::Create("Wrong", object->transform());
        heart->textChar = object->AddComponent<engine::TextMesh>();
        return heart;
    }
    // Starts the dance and runs through the shutters and the countdown to the first heart.
    void Dance(const std::vector<int>& targets, int hearts = 1, float speed = 0.5f) {
        machine->Init(targets, hearts, speed);
        machine->OnToggleBar();
        RunFor(2.05f);
    }
    int Flying() const { return static_cast<int>(machine->dicFlyingCharList.size()); }
    float LeverAngle() const { return std::fmod(machine->toggleBar->transform()->localEulerAngles().z + 360.0f, 360.0f); }

    engine::testing::LogCapture log;
    DancingMachine* machine = nullptr;
};

// The lever starts the dance once; the keys open after the shutters and the countdown. A direct
// StartDancing restarts the routine from its first step but leaves the lever alone.
TEST_F(HeartRainTest, TheLeverStartsTheDanceOnceAndTheKeysOpenAfterTheCountdown) {
    machine->Init({1, 2}, 1, 0.5f);
    EXPECT_TRUE(machine->hintToggleBar->activeSelf());
    machine->OnToggleBar();
    machine->OnToggleBar();
    EXPECT_EQ(log.Count("Start Dancing!"), 1);
    EXPECT_TRUE(machine->IsToggled);
    RunFor(0.3f);
    EXPECT_NEAR(LeverAngle(), 360.0f - 35.0f, 0.1f);
    EXPECT_FALSE(machine->hintToggleBar->activeSelf());
    RunFor(1.5f);
    EXPECT_FALSE(machine->CanTapKey) << "the countdown runs";
    EXPECT_NEAR(machine->screenShadow1->transform()->localPosition().y, -5.0f, 0.01f);
    RunFor(0.3f);
    EXPECT_TRUE(machine->CanTapKey);
    EXPECT_EQ(Flying(), 1);

    machine->toggleBar->transform()->SetLocalRotation(engine::Quaternion::identity());
    machine->StartDancing();
    EXPECT_EQ(log.Count("Start Dancing!"), 2);
    EXPECT_FALSE(machine->CanTapKey);
    RunFor(0.3f);
    EXPECT_NEAR(LeverAngle(), 0.0f, 0.1f) << "the lever is not pushed again";
}

// Before any right key every heart takes the first target; a heart that lands is destroyed and
// changes no target. A caught heart bursts and its target is gone; after IsTapCorrect the next
// heart takes another target; the dance ends once every target is caught.
TEST_F(HeartRainTest, HeartsFallWithTheirTargetUntilEveryTargetIsCaught) {
    // Hearts fall for 4 s, longer than the 2 to 3 s between launches: each lands before the next.
    Dance({1, 2, 3}, 1, 0.25f);
    ASSERT_EQ(Flying(), 1);
    EXPECT_TRUE(machine->HasFlyingTarget(1));
    HeartChar* first = machine->GetCurrentFlyingHeart();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->textChar->text(), "yī");
    EXPECT_TRUE(first->normalHeart->activeSelf());
    EXPECT_FALSE(first->wrongHeart->activeSelf());
    RunFor(4.1f);
    EXPECT_EQ(log.Count("dicFlyingCharList's count:0"), 1) << "the heart landed";
    EXPECT_EQ(machine->targetCharList, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(machine->HasFlyingTarget(1)) << "the same target comes again";

    machine->IsTapCorrect = true;
    const engine::Ref<engine::GameObject> caught(machine->GetCurrentFlyingHeart()->gameObject());
    machine->RemoveFlyingTarget(1);
    EXPECT_EQ(machine->targetCharList, (std::vector<int>{2, 3}));
    EXPECT_FALSE(machine->HasFlyingTarget(1));
    RunFor(0.6f);
    EXPECT_FALSE(caught) << "the burst heart is gone";
    RunFor(2.6f);
    ASSERT_EQ(Flying(), 1);
    const int next = machine->dicFlyingCharList.begin()->first;
    EXPECT_TRUE(next == 2 || next == 3) << next;
    EXPECT_FALSE(machine->IsTapCorrect);

    machine->RemoveFlyingTarget(next);
    machine->RemoveTargetFromList(next == 2 ? 3 : 2);
    RunFor(3.1f);
    EXPECT_EQ(log.Count("Finished Dancing!"), 1);
    EXPECT_FALSE(machine->IsDancing());
}

// The new target is drawn among the targets without a heart in flight. With more hearts than
// targets none is free: the routine waits a frame instead of searching for ever, launches again
// when the heart has landed, and ends once the caller has caught the last target; a heart count
// lowered below the hearts in flight waits too.
TEST_F(HeartRainTest, TheDanceLoopEndsWhenEveryTargetHasAHeartInFlight) {
    Dance({4}, 2, 0.25f);
    ASSERT_EQ(Flying(), 1);
    machine->IsTapCorrect = true;
    RunFor(3.1f);
    EXPECT_EQ(Flying(), 1) << "no second heart for the one target";
    EXPECT_TRUE(machine->IsTapCorrect) << "still waiting for a free target";
    RunFor(1.0f);
    EXPECT_TRUE(machine->HasFlyingTarget(4)) << "launched again after the landing";
    EXPECT_FALSE(machine->IsTapCorrect);
    // Without a right key the second heart takes the same target and its entry; the first one's
    // landing leaves that entry alone.
    RunFor(4.0f);
    EXPECT_EQ(log.Count("dicFlyingCharList's count:1"), 1);
    EXPECT_TRUE(machine->HasFlyingTarget(4));

    machine->HEART_NUM = 0;
    RunFor(8.0f);
    EXPECT_TRUE(machine->IsDancing());
    EXPECT_EQ(Flying(), 0);
    machine->RemoveTargetFromList(4);
    RunFor(0.1f);
    EXPECT_EQ(log.Count("Finished Dancing!"), 1);
    EXPECT_FALSE(machine->IsDancing());
}

// A remembered target index past the end of the list (its target removed without IsTapCorrect)
// draws a new target; an unknown character ends the dance; a removal of a heart not in flight is
// an error.
TEST_F(HeartRainTest, AStaleTargetIndexDrawsAnewAndBadIdsAreReported) {
    machine->Init({5, 6}, 1, 0.5f);
    machine->lastTargetCharIndex = 1;
    machine->RemoveTargetFromList(6);
    machine->OnToggleBar();
    RunFor(2.05f);
    EXPECT_TRUE(machine->HasFlyingTarget(5));

    machine->RemoveFlyingTarget(7);
    EXPECT_EQ(log.Count(engine::LogType::Error, "no keyid 7 in dicFlyingCharList or dicTweenList"), 1);

    machine->Init({99}, 1, 0.5f);
    EXPECT_EQ(Flying(), 0) << "Init clears the hearts in flight";
    machine->StartDancing();
    RunFor(2.05f);
    EXPECT_EQ(log.Count(engine::LogType::Error, "character ID ERROR! : 99"), 1);
    EXPECT_FALSE(machine->IsDancing());
}

// The wrong look shows for a while and goes back to normal; the burst grows the heart, fades its
// picture and destroys it.
TEST_F(HeartRainTest, AHeartShowsItsWrongLookThenBurstsAway) {
    HeartChar* heart = MakeHeart(nullptr);
    heart->SetFacade(HeartChar::eType::Wrong);
    EXPECT_TRUE(heart->wrongHeart->activeSelf());
    EXPECT_FALSE(heart->normalHeart->activeSelf());
    heart->DoAnimation(HeartChar::eType::Wrong);
    RunFor(0.5f);
    EXPECT_FALSE(heart->wrongHeart->activeSelf());
    EXPECT_TRUE(heart->normalHeart->activeSelf());

    const engine::Ref<engine::GameObject> object(heart->gameObject());
    auto* picture = heart->normalHeart->GetComponent<engine::vector::VectorRenderer>();
    heart->DoAnimation(HeartChar::eType::Normal);
    RunFor(0.25f);
    EXPECT_GT(heart->transform()->localScale().x, 1.2f);
    EXPECT_LT(picture->color().a, 0.8f);
    RunFor(0.35f);
    EXPECT_FALSE(object);
}

// A tap on the toggle gives a coin at the generator; one let go short of the slot drops to the
// bottom line and stays; one let go near the slot goes in: the slot reports, every coin is gone
// and the toggle gives no more.
TEST_F(HeartRainTest, ACoinDroppedShortBouncesDownAndOneNearTheSlotTriggers) {
    auto* root = engine::GameObject::Create("Trigger");
    auto* trigger = root->AddComponent<DancingTrigger>();
    trigger->OnCoinInserted();
    EXPECT_EQ(log.Count("Triggered!"), 1);
    trigger->coinGenerator = engine::GameObject::Create("Generator", root->transform())->transform();
    trigger->coinGenerator->SetPosition({-3, 0, 0});
    auto* slot = engine::GameObject::Create("Slot", root->transform());
    slot->transform()->SetPosition({3, 2, 0});
    slot->SetLayer(DancingTrigger::CoinInsertLayer);
    slot->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    trigger->coinInsert = slot->transform();
    trigger->bottomLine = engine::GameObject::Create("Bottom", root->transform())->transform();
    trigger->bottomLine->SetPosition({0, -3, 0});
    auto* coin = engine::GameObject::Create("Coin", root->transform());
    coin->AddComponent<engine::BoxCollider2D>();
    coin->AddComponent<TBCommon::TBRaycastReceiver>();
    coin->AddComponent<TBCommon::TBDrag2D>();
    coin->SetActive(false);
    trigger->dancingCoinTemplate = coin;
    int inserted = 0;
    trigger->ToggleOn([&] { ++inserted; });

    trigger->OnToggleTap();
    ASSERT_EQ(trigger->coins.size(), 1u);
    engine::GameObject* short_ = trigger->coins[0].get();
    EXPECT_TRUE(short_->activeSelf());
    EXPECT_EQ(short_->transform()->position(), engine::Vector3(-3, 0, 0));
    auto* drag = short_->GetComponent<TBCommon::TBDrag2D>();
    drag->OnDragEnd.Invoke(drag);
    RunFor(1.1f);
    EXPECT_NEAR(short_->transform()->position().y, -3.0f, 0.01f);
    EXPECT_EQ(inserted, 0);

    trigger->OnToggleTap();
    ASSERT_EQ(trigger->coins.size(), 2u);
    const engine::Ref<engine::GameObject> near(trigger->coins[1].get());
    near->transform()->SetPosition({2.6f, 1.4f, 0});
    auto* nearDrag = near->GetComponent<TBCommon::TBDrag2D>();
    nearDrag->OnDragEnd.Invoke(nearDrag);
    EXPECT_EQ(inserted, 1);
    EXPECT_TRUE(trigger->isTriggered);
    EXPECT_TRUE(trigger->coins.empty());
    Step();
    EXPECT_FALSE(near);
    trigger->OnToggleTap();
    EXPECT_TRUE(trigger->coins.empty()) << "no more coins once triggered";
}

}  // namespace
}  // namespace TB::QL
