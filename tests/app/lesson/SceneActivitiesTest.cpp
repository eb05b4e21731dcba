/*
 * Plays the scene activities through with simulated touches and time. A test fills an activity's
 * public lists first, since initialising and starting work from them, then usually calls Begin,
 * drags or taps at world positions, lets a set time pass, and looks at positions, visibility,
 * sounds and the finished state. Many waits stop just before or just after a movement ends, so
 * changing a duration in an activity can break the checks here. Voices are read from the base
 * fixture's list, feedback and reward from the general player.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "SceneActivitiesFixture.h"
#include "app/activities/PopupBehaviour.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/GeneralTapObject.h"
#include "app/lesson/scene/AttachItemsActivity.h"
#include "app/lesson/scene/CountScarecrowActivity.h"
#include "app/lesson/scene/DigHoleActivity.h"
#include "app/lesson/scene/FindNuboActivity.h"
#include "app/lesson/scene/GetOnBusActivity.h"
#include "app/lesson/scene/PopupActivity.h"
#include "app/lesson/scene/RotateAttachItemsActivity.h"
#include "app/lesson/scene/TapAllActivity.h"
#include "app/lesson/scene/TapChooseActivity.h"
#include "engine/vector/VectorGraphic.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson {
namespace {

using engine::Vector3;

using testing::SceneActivitiesTest;

// Two areas overlap under the drop point: the first item takes the earlier area, the second the
// later one. A wrong item and an item with no free area fly home; a settled item can no longer be
// dragged (an enabled activity leaves it off too), and the second area filled ends the activity.
TEST_F(SceneActivitiesTest, AttachItemsFillTheFirstFreeAreaUnderTheDropInAreaOrder) {
    auto* activity = Make<AttachItemsActivity>("Attach");
    // With boxes 2 wide the areas cover x from 2 to 4 and from 3 to 5, so a drop at x = 3.5 lies
    // in both and the list order has to decide.
    auto* first = Area("First", {3, 3, 0});
    auto* second = Area("Second", {4, 3, 0});
    activity->attachAreas = {first, second};
    auto* a = DragOnTable("A", {-4, -3, 0});
    auto* b = DragOnTable("B", {-4, 0, 0});
    auto* c = DragOnTable("C", {-4, 3, 0});
    auto* jam = DragOnTable("Jam", {-7, -5, 0});
    // Three right items for two areas: the activity must end with one of them still on the table,
    // so the end depends on the areas filled and not on the items used.
    activity->itemsToDrag = {a, b, c};
    activity->wrongItems = {jam};
    std::vector<std::pair<engine::GameObject*, engine::GameObject*>> attaches;
    activity->OnAttach.Add([&](engine::GameObject* area, engine::GameObject* item) { attaches.emplace_back(area, item); });
    Begin(activity);

    DragTo({-7, -5, 0}, {3.5f, 3, 0});
    RunFor(1.0f);
    EXPECT_EQ(jam->transform()->position(), Vector3(-7, -5, 0)) << "a wrong item always goes home";
    EXPECT_FALSE(activity->IsAttached(0));

    DragTo({-4, -3, 0}, {3.5f, 3, 0});
    // The area is taken at the release, before the item has flown there. That keeps a second item
    // from claiming it during the flight; the position is checked after 0.6 s.
    EXPECT_TRUE(activity->IsAttached(0)) << "taken as the item is let go";
    EXPECT_FALSE(activity->IsAttached(1));
    RunFor(0.6f);
    EXPECT_EQ(a->transform()->position(), Vector3(3, 3, 0));
    ASSERT_EQ(attaches.size(), 1u);
    EXPECT_EQ(attaches[0], std::make_pair(first->gameObject(), a->gameObject()));
    EXPECT_FALSE(a->enabled()) << "a settled item no longer drags";
    // Switching the activity off and on goes over its items again, which is where a settled one
    // could become draggable by mistake. The unsettled ones, b and jam, must come back.
    activity->ToggleEnable(false);
    activity->ToggleEnable(true);
    EXPECT_FALSE(a->enabled()) << "nor after the activity is enabled again";
    EXPECT_TRUE(b->enabled() && jam->enabled());

    DragTo({-4, 3, 0}, {-1, -1, 0});
    RunFor(0.6f);
    EXPECT_EQ(c->transform()->position(), Vector3(-4, 3, 0)) << "dropped off every area: home again";

    // The same drop point as for the first item, but the first area is taken now, so the item must
    // settle at x = 4.
    DragTo({-4, 0, 0}, {3.5f, 3, 0});
    EXPECT_TRUE(activity->IsAttached(1));
    EXPECT_FALSE(Finished(activity)) << "it finishes once the item has settled";
    RunFor(0.6f);
    EXPECT_EQ(b->transform()->position(), Vector3(4, 3, 0));
    EXPECT_TRUE(Finished(activity));
    EXPECT_TRUE(general->IsSoundPlaying("Reward")) << "the big reward";
}

// Three voices for five areas: the first three attaches speak them in turn, the last two are
// silent. A flip-photo area takes its item onto its attach point and shows its other face.
TEST_F(SceneActivitiesTest, AttachVoicesSpeakForTheFirstAttachesAndAFlipPhotoTurnsOver) {
    auto* activity = Make<AttachItemsActivity>("Attach");
    activity->attachVOs = {"Attach_1", "Attach_2", "Attach_3"};
    for (int i = 0; i < 5; ++i) {
        // The areas stand 3 apart and are 2 wide, so they do not overlap and item i can land in
        // area i alone.
        activity->attachAreas.push_back(Area("Area" + std::to_string(i), {3.0f * static_cast<float>(i) - 6, 4, 0}));
        activity->itemsToDrag.push_back(DragOnTable("Item" + std::to_string(i), {3.0f * static_cast<float>(i) - 6, -4, 0}));
    }
    engine::GameObject* photoArea = activity->attachAreas[0]->gameObject();
    auto* photo = photoArea->AddComponent<FlipPhoto>();
    // The photo is given the activity and takes part when an item is attached to its own area,
    // here area 0; the other four areas have no photo.
    photo->attachItemsActivity = activity;
    photo->attachPoint = engine::GameObject::Create("Pin", photoArea->transform())->transform();
    photo->normalVisual = engine::GameObject::Create("Front", photoArea->transform());
    photo->flipVisual = engine::GameObject::Create("Back", photoArea->transform());
    Begin(activity);
    // Starting the activity puts the back face away, although the object was created active.
    EXPECT_FALSE(photo->flipVisual->activeSelf());

    std::vector<int> voices;
    for (int i = 0; i < 5; ++i) {
        const float x = 3.0f * static_cast<float>(i) - 6;
        DragTo({x, -4, 0}, {x, 4, 0});
        // Long enough for the item to settle and for the photo to turn, so the drags do not
        // overlap.
        RunFor(0.7f);
        // Stores the running total of voices after each drag: 1, 2, 3, then 3 twice more, because
        // the fourth and fifth attaches add nothing. An index that started over would give 4 and
        // 5.
        voices.push_back(static_cast<int>(sounds.size()));
    }
    EXPECT_EQ(voices, (std::vector<int>{1, 2, 3, 3, 3}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"Attach_1", "Attach_2", "Attach_3"}));
    EXPECT_TRUE(Finished(activity));

    engine::Transform* item = activity->itemsToDrag[0]->transform();
    // The item becomes a child of the attach point and sits at its local zero, so it moves along
    // with the photo.
    EXPECT_EQ(item->parent(), photo->attachPoint.get());
    EXPECT_EQ(item->localPosition(), Vector3(0, 0, 0));
    EXPECT_TRUE(photo->flipVisual->activeSelf());
    EXPECT_FALSE(photo->normalVisual->activeSelf());
    EXPECT_NEAR(photoArea->transform()->localScale().x, 1.0f, 1e-4f) << "turned over and back to full width";
}

// The snap compares the plain difference to each angle in array order, with no wrap-around.
TEST_F(SceneActivitiesTest, RotateSnapsToTheFirstAngleWithinTwentyDegreesWithoutWrapAround) {
    struct Case {
        std::vector<float> angles;
        float z;
        bool snaps;
        float snappedTo;
    };
    // 350 against 0 differs by 350 and does not snap, though the two lie 10 degrees apart on the
    // circle; with 360 listed as well the difference is 10 and it snaps there. 95 is 5 from both
    // 90 and 100, and the earlier wins. 200 against 180 differs by exactly 20, which is already
    // too much.
    for (const Case& c : {Case{{0}, 350, false, 0}, Case{{0}, 15, true, 0}, Case{{90, 100}, 95, true, 90},
                          Case{{0, 360}, 350, true, 360}, Case{{180}, 200, false, 0}}) {
        SCOPED_TRACE(c.z);
        auto* activity = Make<RotateAttachItemsActivity>("Rotate");
        auto* item = DragOnTable("Dial", {0, 0, 0});
        activity->itemsToDrag = {item};
        activity->attachAngles = c.angles;
        Begin(activity);
        item->transform()->SetLocalEulerAngles({0, 0, c.z});
        // Raises the drag's end by hand, so the angle just set is judged as it is, with no finger
        // movement to change it.
        item->OnDragEnd.Invoke(item);
        EXPECT_EQ(activity->IsSnapped(0), c.snaps);
        EXPECT_EQ(item->enabled(), !c.snaps) << "a snapped item no longer turns";
        RunFor(0.4f);
        EXPECT_EQ(Finished(activity), c.snaps);
        if (c.snaps) {
            // An item turned to 360 may read back as 0, so the two are compared as directions: 0 -
            // 360 + 720 = 360, and the remainder by 360 is 0. Adding 720 keeps the value positive
            // for fmod.
            EXPECT_NEAR(std::fmod(item->transform()->localEulerAngles().z - c.snappedTo + 720.0f, 360.0f), 0.0f, 0.01f);
        }
        engine::Destroy(activity->gameObject());
        engine::Destroy(item->gameObject());
        // One frame for the destroyed objects to go, so that the next case starts without this
        // dial.
        Step();
    }
}

TEST_F(SceneActivitiesTest, RotateEndsOnlyWhenEveryItemHasSnappedAndTwoMayShareAnAngle) {
    auto* activity = Make<RotateAttachItemsActivity>("Rotate");
    auto* left = DragOnTable("Left", {-3, 0, 0});
    auto* right = DragOnTable("Right", {3, 0, 0});
    activity->itemsToDrag = {left, right};
    activity->attachAngles = {90};
    Begin(activity);
    // 80 is 10 away from 90 and 105 below is 15 away, so both items are in reach of the single
    // angle. The first does not use the angle up, unlike an attach area, which holds one item.
    left->transform()->SetLocalEulerAngles({0, 0, 80});
    left->OnDragEnd.Invoke(left);
    RunFor(0.4f);
    EXPECT_FALSE(Finished(activity));
    right->transform()->SetLocalEulerAngles({0, 0, 105});
    right->OnDragEnd.Invoke(right);
    RunFor(0.4f);
    EXPECT_TRUE(Finished(activity));
}

// A tap on a second hole while the animal walks to the first is dropped and that hole stays
// diggable; a dug hole never answers again, even after the activity is enabled once more.
TEST_F(SceneActivitiesTest, DigHoleIgnoresTapsWhileTheAnimalWalksAndDugHolesForGood) {
    auto* activity = Make<DigHoleActivity>("Dig");
    // The animal starts away from both stand points, so arriving at one is a real walk and Moving
    // can be seen.
    activity->animal = engine::GameObject::Create("Mole")->AddComponent<LessonAnimalHolder>();
    activity->animal->transform()->SetPosition({0, -5, 0});
    std::vector<DigHoleActivityHole*> holes;
    for (float x : {-3.0f, 3.0f}) {
        auto* hole = Tappable("Hole" + std::to_string(static_cast<int>(x)), {x, 0, 0})->AddComponent<DigHoleActivityHole>();
        hole->tapChecker = hole->GetComponent<Core::TapChecker>();
        hole->standPoint = engine::GameObject::Create("Stand", hole->transform())->transform();
        // Set as a world position after parenting, so it is the exact point the animal's position
        // is compared with below.
        hole->standPoint->SetPosition({x, -1, 0});
        hole->iconVisual = engine::GameObject::Create("Icon", hole->transform());
        hole->holeVisual = engine::GameObject::Create("Pit", hole->transform());
        hole->characterVisual = engine::GameObject::Create("Character", hole->transform());
        activity->holes.push_back(hole);
        holes.push_back(hole);
    }
    // Initialising is called alone to look at the state before the start; Begin calls it a second
    // time, so it has to bear being repeated.
    activity->InitializeActivity();
    EXPECT_FALSE(holes[0]->iconVisual->activeSelf()) << "hidden until the start";
    EXPECT_FALSE(holes[0]->holeVisual->activeSelf());
    Begin(activity);
    EXPECT_TRUE(holes[0]->iconVisual->activeSelf());

    Tap({-3, 0, 0});
    EXPECT_TRUE(activity->Moving());
    // The icon goes with the tap, while the pit and the character are checked after the walk.
    EXPECT_FALSE(holes[0]->iconVisual->activeSelf());
    Tap({3, 0, 0});
    EXPECT_FALSE(activity->IsDug(holes[1])) << "dropped while the animal walks";
    // The walk is over within 1.1 s, and the animal then stands at the hole's stand point rather
    // than at the hole itself.
    RunFor(1.1f);
    EXPECT_FALSE(activity->Moving());
    EXPECT_EQ(activity->animal->transform()->position(), Vector3(-3, -1, 0));
    EXPECT_TRUE(holes[0]->holeVisual->activeSelf());
    EXPECT_TRUE(holes[0]->characterVisual->activeSelf());

    // Enabling goes over the holes again and must pass by the dug one; the undug one has to
    // answer, which the next tap shows.
    activity->ToggleEnable(false);
    activity->ToggleEnable(true);
    Tap({-3, 0, 0});
    EXPECT_FALSE(activity->Moving()) << "a dug hole stays off after re-enabling";
    Tap({3, 0, 0});
    EXPECT_TRUE(activity->IsDug(holes[1]));
    // Covers the second walk and the ending after it. The pits stay in view when the characters
    // are hidden.
    RunFor(1.3f);
    EXPECT_TRUE(Finished(activity));
    EXPECT_FALSE(holes[0]->characterVisual->activeSelf()) << "the characters go at the end";
    EXPECT_TRUE(holes[1]->holeVisual->activeSelf());
}

// Objects A, B, C (found below the activity) carry labels 1, 2, 3; tapped C, A, B they show
// 1, 2, 3, each after its bounce, and the activity ends a second after the last bounce.
TEST_F(SceneActivitiesTest, TapAllLabelsFollowTheTapOrderAndTheEndComesASecondAfterTheLastBounce) {
    auto* activity = Make<TapAllActivity>("TapAll");
    std::vector<TapAllActivityObject*> objects;
    std::vector<std::shared_ptr<engine::vector::VectorGraphic>> labels;
    for (int i = 0; i < 3; ++i) {
        auto* go = Tappable(std::string(1, static_cast<char>('A' + i)), {4.0f * static_cast<float>(i) - 4, 0, 0});
        // Keeping the world position leaves the object where the taps are aimed. The activity's
        // list is not filled by hand here: it finds the objects below itself when it is
        // initialised.
        go->transform()->SetParent(activity->transform(), true);
        auto* object = go->AddComponent<TapAllActivityObject>();
        object->tapChecker = go->GetComponent<Core::TapChecker>();
        // The graphics are made from empty meshes, so they cannot be told apart by look; the
        // checks compare the shared pointers, that is, which label object an item shows.
        labels.push_back(engine::vector::VectorGraphic::FromMesh(std::to_string(i + 1), engine::Mesh()));
        object->idRender = engine::GameObject::Create("Label", go->transform())->AddComponent<engine::vector::VectorRenderer>();
        object->idRender->SetVectorGraphics(labels.back());
        object->characterRender = engine::GameObject::Create("Character", go->transform())->AddComponent<engine::vector::VectorRenderer>();
        objects.push_back(object);
    }
    Begin(activity);
    EXPECT_EQ(activity->tapObjects.size(), 3u);
    EXPECT_FALSE(objects[0]->idRender->enabled());
    EXPECT_FALSE(objects[0]->characterRender->enabled());

    const auto label = [](TapAllActivityObject* o) { return o->idRender->vectorGraphics(); };
    Tap({4, 0, 0});
    EXPECT_FALSE(objects[2]->idRender->enabled()) << "the label comes after the bounce";
    RunFor(0.3f);
    // C was made with label 3 but is tapped first, so it must show label 1: the labels are handed
    // out by tap and not kept by their first owner.
    EXPECT_EQ(label(objects[2]), labels[0]);
    EXPECT_TRUE(objects[2]->idRender->enabled());
    EXPECT_TRUE(objects[2]->characterRender->enabled());
    activity->ToggleEnable(false);
    activity->ToggleEnable(true);
    EXPECT_FALSE(objects[2]->tapChecker->IsEnable()) << "a tapped object is not enabled again";
    Tap({4, 0, 0});
    RunFor(0.3f);
    // Still 1 after the second tap on C: a repeated tap does not use up a number, otherwise A
    // would show label 3 next.
    EXPECT_EQ(activity->CurrentIndex(), 1);

    Tap({-4, 0, 0});
    RunFor(0.3f);
    Tap({0, 0, 0});
    // A's label is still there while B is bouncing; a later tap changes the tapped object and
    // leaves the earlier ones alone.
    EXPECT_EQ(label(objects[0]), labels[1]);
    RunFor(0.25f);
    EXPECT_EQ(label(objects[1]), labels[2]);
    // The last tap is now about 1.15 s old and the activity must still be open; at about 1.35 s it
    // must have ended. That fits a bounce of up to 0.25 s followed by the full second.
    RunFor(0.9f);
    EXPECT_FALSE(Finished(activity));
    RunFor(0.2f);
    EXPECT_TRUE(Finished(activity));
}

// A wrong card shakes with the wrong feedback; the right one, after its bounce, ends the
// activity: with the correct feedback and the big reward, or without reward silently.
TEST_F(SceneActivitiesTest, TapChooseEndsOnTheRightCardWithOrWithoutTheReward) {
    for (bool playReward : {true, false}) {
        SCOPED_TRACE(playReward);
        // The general player is shared by both rounds, so a reward sound left from the first would
        // make the silent round fail.
        general->StopAll();
        auto* activity = Make<TapChooseActivity>("Choose");
        activity->playReward = playReward;
        auto* board = engine::GameObject::Create("Board");
        board->SetActive(false);
        activity->objectsToEnableWhenPlaying = {board};
        for (float x : {-3.0f, 3.0f}) {
            auto* go = Tappable("Card", {x, 0, 0});
            auto* card = go->AddComponent<TapCollider>();
            card->tapChecker = go->GetComponent<Core::TapChecker>();
            card->visual = engine::GameObject::Create("Visual", go->transform())->transform();
            // The card at x = 3 is the right one and the second in the list, which is why index 1
            // is checked at the end.
            card->IsCorrect = x > 0;
            activity->tapColliders.push_back(card);
        }
        Begin(activity);
        EXPECT_TRUE(board->activeSelf());
        Tap({-3, 0, 0});
        // The wrong card leaves the activity open, so the right card can still be tapped straight
        // afterwards.
        EXPECT_TRUE(general->IsSoundPlaying("Negtive"));
        EXPECT_FALSE(Finished(activity));
        Tap({3, 0, 0});
        EXPECT_FALSE(Finished(activity)) << "the card bounces first";
        RunFor(0.3f);
        EXPECT_TRUE(Finished(activity));
        EXPECT_EQ(activity->IsPlayedReward(), playReward);
        EXPECT_EQ(general->IsSoundPlaying("Reward"), playReward);
        EXPECT_EQ(general->IsSoundPlaying("Good"), playReward);
        // The board was hidden by the test and shown by the start; the end hides it again, with or
        // without the reward.
        EXPECT_FALSE(board->activeSelf());
        EXPECT_FALSE(activity->tapColliders[1]->tapChecker->IsEnable()) << "the cards are off";
        engine::Destroy(activity->gameObject());
        // The activity is still read after its Destroy call, so this relies on objects going away
        // later, in the step below, and not at the call.
        for (const auto& card : activity->tapColliders) engine::Destroy(card->gameObject());
        Step();
    }
}

// Only three places: a fourth card keeps its position instead of reading past the places.
TEST_F(SceneActivitiesTest, RandomChoicePositionDealsTheFirstThreeCardsOverTheThreePlaces) {
    auto* activity = Make<TapChooseActivity>("Choose");
    for (int i = 0; i < 4; ++i) {
        auto* card = engine::GameObject::Create("Card")->AddComponent<TapCollider>();
        card->visual = engine::GameObject::Create("Visual", card->transform())->transform();
        // All four visuals start at the same spot, which is none of the three places, so a card
        // that was not dealt can be recognised by it.
        card->visual->SetLocalPosition({9, 9, 0});
        activity->tapColliders.push_back(card);
    }
    activity->RandomChoicePosition();
    std::vector<float> xs;
    for (int i = 0; i < 3; ++i) xs.push_back(activity->tapColliders[static_cast<size_t>(i)]->visual->localPosition().x);
    // The deal is random, so the places are sorted before comparing: what is fixed is that each
    // place is used once, not which card gets it.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{-4.2f, 0.0f, 4.2f}));
    EXPECT_EQ(activity->tapColliders[3]->visual->localPosition(), Vector3(9, 9, 0));
}

// Four right animals board in pairs: the first of a pair waits, the second's tap blocks every tap
// until the waiting animal has jumped on; both end at the walk-out point.
TEST_F(SceneActivitiesTest, GetOnBusAnimalsBoardInPairsAndTapsWaitForTheJump) {
    auto* activity = Make<GetOnBusActivity>("Bus");
    activity->playReward = false;
    // The points are children of the activity but are set in world coordinates, the same ones the
    // animals' positions are checked against.
    const auto point = [&](const std::string& name, Vector3 at) {
        auto* t = engine::GameObject::Create(name, activity->transform())->transform();
        t->SetPosition(at);
        return t;
    };
    activity->waitPoint1 = point("Wait1", {0, -3, 0});
    activity->waitPoint2 = point("Wait2", {2, -3, 0});
    activity->jumpPoint = point("Door", {4, -1, 0});
    activity->walkOutPoint = point("Out", {12, -1, 0});
    std::vector<GetOnBusObject*> animals;
    for (int i = 0; i < 4; ++i) animals.push_back(TapObject<GetOnBusObject>(activity, "Animal" + std::to_string(i), {4.0f * static_cast<float>(i) - 8, 3, 0}));
    // A wrong object is not counted: after two right taps 2 of the 4 remain, not 3 of 5.
    auto* stray = TapObject(activity, "Cat", {-8, -6, 0}, false);
    Begin(activity);

    Tap({-8, 3, 0});
    EXPECT_EQ(activity->WaitingAnimal(), animals[0]);
    RunFor(2.1f);
    EXPECT_EQ(animals[0]->transform()->position(), Vector3(0, -3, 0));

    // The second walks 1.7 s; the waiting one jumps 1 s later for 0.5 s.
    Tap({-4, 3, 0});
    // The right taps count at once, before the animals have moved, so the count can run ahead of
    // the boarding.
    EXPECT_EQ(activity->remainingCorrectTapCount, 2);
    RunFor(2.0f);
    EXPECT_EQ(animals[1]->transform()->position(), Vector3(2, -3, 0));
    Tap({0, 3, 0});
    // Now 2.9 s after the second tap: the walk took 1.7 s and the pause 1 s, so the jump began at
    // about 2.7 s and lasts until about 3.2 s. A tap in the middle of it must still be dropped.
    RunFor(0.9f);
    Tap({0, 3, 0});
    EXPECT_EQ(activity->remainingCorrectTapCount, 2) << "blocked until the waiting animal has jumped";
    EXPECT_EQ(activity->WaitingAnimal(), animals[0]);
    // At about 3.3 s the jump is over, the waiting place is empty and the same tap is accepted,
    // starting the second pair.
    RunFor(0.4f);
    EXPECT_EQ(activity->WaitingAnimal(), nullptr);
    Tap({0, 3, 0});
    EXPECT_EQ(activity->remainingCorrectTapCount, 1);
    EXPECT_EQ(activity->WaitingAnimal(), animals[2]);

    RunFor(2.0f);
    Tap({4, 3, 0});
    EXPECT_EQ(activity->remainingCorrectTapCount, 0);
    RunFor(0.5f);
    // The activity is finished while the last pair is still under way. The movements must run on
    // after that, which the 8 s below give them time for.
    EXPECT_TRUE(activity->IsFinished());
    RunFor(8.0f);
    for (auto* animal : animals) EXPECT_EQ(animal->transform()->position(), Vector3(12, -1, 0)) << animal->gameObject()->name();
    EXPECT_FALSE(stray->TapChecker()->IsEnable()) << "a finished bus does not enable its taps again";
}

// A plain tap object among the bus animals cannot board: it counts as a right tap and nothing
// breaks.
TEST_F(SceneActivitiesTest, GetOnBusTakesAPlainTapObjectAsARightTapThatBoardsNobody) {
    auto* activity = Make<GetOnBusActivity>("Bus");
    activity->playReward = false;
    TapObject(activity, "Rock", {-3, 0, 0});
    auto* animal = TapObject<GetOnBusObject>(activity, "Duck", {3, 0, 0});
    Begin(activity);
    Tap({-3, 0, 0});
    // The object has no boarding part, so the waiting place stays empty, yet the tap is counted:
    // the duck's tap is then the last one needed.
    EXPECT_EQ(activity->WaitingAnimal(), nullptr);
    Tap({3, 0, 0});
    EXPECT_EQ(activity->WaitingAnimal(), animal) << "the odd animal stays waiting";
    EXPECT_TRUE(activity->IsFinished());
}

// The k-th scarecrow tapped shows number k at its own label place and speaks it; a number
// without a sound of its own is shown silently.
TEST_F(SceneActivitiesTest, CountScarecrowShowsTheNextNumberAtTheTappedOnesPlace) {
    auto* activity = Make<CountScarecrowActivity>("Count");
    activity->playReward = false;
    activity->vos = {"Count_1", "Count_2"};
    for (int i = 0; i < 3; ++i) {
        const float x = 4.0f * static_cast<float>(i) - 4;
        // The number is paired with the scarecrow by index and starts 2 above it, so its starting
        // position also serves as that scarecrow's label place.
        TapObject(activity, "Scarecrow" + std::to_string(i), {x, 0, 0});
        auto* number = Hidden("Number" + std::to_string(i))->transform();
        number->SetPosition({x, 2, 0});
        activity->numbers.push_back(number);
    }
    Begin(activity);
    for (float x : {4.0f, -4.0f, 0.0f}) {
        Tap({x, 0, 0});
        RunFor(0.1f);
    }
    // Number 0 starts at x = -4 and must appear at x = 4, over the scarecrow tapped first. Number
    // 1 then goes to x = -4, the place number 0 has left, so the places must be remembered before
    // the first number moves.
    const std::vector<Vector3> shownAt = {{4, 2, 0}, {-4, 2, 0}, {0, 2, 0}};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(activity->numbers[k]->gameObject()->activeSelf()) << k;
        EXPECT_EQ(activity->numbers[k]->position(), shownAt[k]) << k;
    }
    EXPECT_EQ(Count("Count_1"), 1);
    EXPECT_EQ(Count("Count_2"), 1);
    // The third number has no entry in vos, and the index must still move on to 3 and the activity
    // finish.
    EXPECT_EQ(activity->CurrentNumberIndex(), 3);
    EXPECT_TRUE(Finished(activity));
}

// Three hiding places and five chickens: the first two right taps reveal chickens 0 and 1 at the
// tapped places, the third moves Nubo there.
TEST_F(SceneActivitiesTest, FindNuboRevealsChickensFirstAndNuboAtTheLastRightTap) {
    auto* activity = Make<FindNuboActivity>("FindNubo");
    activity->playReward = false;
    for (int i = 0; i < 3; ++i) {
        const float x = 4.0f * static_cast<float>(i) - 4;
        TapObject(activity, "Bush" + std::to_string(i), {x, 0, 0});
        auto* place = engine::GameObject::Create("Place" + std::to_string(i))->transform();
        place->SetPosition({x, 1, 0});
        activity->attachPoints.push_back(place);
    }
    for (int i = 0; i < 5; ++i) {
        auto* chicken = engine::GameObject::Create("Chicken" + std::to_string(i))->transform();
        // The chickens and Nubo wait far below the places and the chickens at half size, so the
        // checks on place and scale cannot pass without a real move.
        chicken->SetPosition({0, -9, 0});
        chicken->SetLocalScale({0.5f, 0.5f, 0.5f});
        activity->chickens.push_back(chicken);
    }
    activity->nubo = engine::GameObject::Create("Nubo")->transform();
    activity->nubo->SetPosition({0, -9, 0});
    Begin(activity);
    // One fewer than the right taps, 3 - 1 = 2, because the last tap is kept for Nubo; the other
    // three chickens are not used.
    EXPECT_EQ(activity->ObjectsToShow().size(), 2u);

    for (float x : {4.0f, -4.0f, 0.0f}) {
        Tap({x, 0, 0});
        RunFor(0.1f);
    }
    // The first tap is at x = 4, the third bush, so chicken 0 hangs under place 2. The pairing
    // goes by the object tapped, while the chickens come in list order.
    EXPECT_EQ(activity->chickens[0]->parent(), activity->attachPoints[2].get());
    EXPECT_EQ(activity->chickens[0]->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(activity->chickens[1]->parent(), activity->attachPoints[0].get());
    EXPECT_EQ(activity->chickens[2]->parent(), nullptr);
    // The last tap is at x = 0, whose place is at height 1. Nubo is checked by position, the
    // chickens by their parent.
    EXPECT_EQ(activity->nubo->position(), Vector3(0, 1, 0));
    EXPECT_TRUE(Finished(activity));
}

// The popups below it show one after another over its visual, then the visual is put away and
// the activity ends 3.1 s after its start.
TEST_F(SceneActivitiesTest, PopupShowsItsPopupsInTurnAndEndsAfterTheFixedSequence) {
    auto* activity = Make<PopupActivity>("Popups");
    activity->visual = engine::GameObject::Create("Visual", activity->transform());
    std::vector<Core::PopupBehaviour*> popups;
    for (int i = 0; i < 2; ++i)
        popups.push_back(engine::GameObject::Create("Popup" + std::to_string(i), activity->transform())->AddComponent<Core::PopupBehaviour>());
    // Called step by step instead of through Begin, so the state between initialising and starting
    // can be seen and the clock is read right before the start.
    activity->InitializeActivity();
    EXPECT_EQ(activity->Popups().size(), 2u);
    EXPECT_FALSE(activity->visual->activeSelf());
    const float began = engine::Time::time();
    activity->StartActivity({});
    EXPECT_TRUE(activity->visual->activeSelf());
    // At 0.55 s the first popup has turned to its inverse state and the second has not; by 0.85 s
    // the second has followed. This order shows that they run in turn and not together.
    RunFor(0.55f);
    EXPECT_TRUE(popups[0]->Inverse());
    EXPECT_FALSE(popups[1]->Inverse());
    RunFor(0.3f);
    EXPECT_TRUE(popups[1]->Inverse());
    // The 4 s limit is longer than the sequence, so a late ending is reported by the time check
    // below and one that never comes stops the test here.
    ASSERT_TRUE(RunUntil([&] { return Finished(activity); }, 4.0f));
    EXPECT_NEAR(engine::Time::time() - began, 3.1f, 0.05f);
    EXPECT_FALSE(activity->visual->activeSelf());
}

}  // namespace
}  // namespace TB::QL::Lesson
