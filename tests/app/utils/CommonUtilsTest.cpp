/*
 * Checks the app's helper functions and small transform components against hand-worked results.
 * Pure helpers for lists, random choice, text and time are called directly and compared at once.
 * Helpers that animate, destroy or follow need Step or RunFor between the call and the check,
 * since their effect appears over frames. Rejected input is judged by an empty optional or by the
 * text left in the error log.
 */
#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <map>

#include "app/activities/FinishListener.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "app/utils/CommonUtils.h"
#include "app/utils/ExtensionMethods.h"
#include "app/utils/MathTools.h"
#include "app/utils/TransformDirection.h"
#include "app/utils/TransformFollower.h"
#include "app/utils/TransformFollowerEX.h"
#include "app/utils/TransformInfo.h"
#include "app/utils/VehicleHelper.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/testing/EngineTest.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using TB::QL::Common::ExtensionMethods;
using TB::QL::Utils::CommonUtils;
using TB::QL::Utils::MathTools;

namespace {

class CommonUtilsTest : public engine::testing::EngineTest {};

// A list never decreases, and its parts add up to the total unless the total is too small for any
// part. The max argument does not cap the parts: 10 with 1 and 3 gives 1, 2, 3, 4, and 14 gives a
// second 4. A total of 1 with min 2 yields an empty list, which is a valid result, unlike the
// empty optional for min above max.
TEST_F(CommonUtilsTest, IncreasingListsSplitTheirTotal) {
    struct Case {
        int total, min, max;
        std::vector<int> parts;
    };
    const Case cases[] = {
        {6, 1, 3, {1, 2, 3}},  {7, 1, 3, {1, 1, 2, 3}}, {10, 1, 3, {1, 2, 3, 4}}, {14, 1, 3, {1, 2, 3, 4, 4}},
        {5, 2, 3, {2, 3}},     {7, 2, 3, {2, 2, 3}},    {3, 2, 3, {3}},           {1, 2, 3, {}},
        {0, 1, 3, {}},
    };
    for (const auto& c : cases) {
        const auto parts = CommonUtils::getInCreasingList(c.total, c.min, c.max);
        ASSERT_TRUE(parts.has_value());
        EXPECT_EQ(*parts, c.parts) << c.total << " " << c.min << " " << c.max;
    }
    EXPECT_FALSE(CommonUtils::getInCreasingList(4, 3, 1).has_value());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Input not correct, total=4, min=3, max=1"));
}

TEST_F(CommonUtilsTest, RandomChoiceAndShuffles) {
    std::vector<std::string> list{"a", "b"};
    MathTools::RepeatList(list, 5);
    EXPECT_THAT(list, ElementsAre("a", "b", "a", "b", "a"));
    // Asking for fewer elements than the list already has leaves it alone; the function lengthens
    // but does not cut.
    std::vector<std::string> kept{"a", "b"};
    MathTools::RepeatList(kept, 1);
    EXPECT_THAT(kept, ElementsAre("a", "b"));

    int counts[2] = {};
    // A weight of zero must never be drawn, hence the check on every round. For equal weights the
    // spread over 2000 draws is about 22, so a margin of 150 makes a chance failure extremely
    // unlikely.
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(MathTools::RandomWithWeight({0, 1, 0}), 1);
        ++counts[MathTools::RandomWithWeight({1, 1})];
    }
    EXPECT_NEAR(counts[0], 1000, 150);
    // With no weights there is no index to return, so callers must be ready for -1.
    EXPECT_EQ(MathTools::RandomWithWeight({}), -1);

    const std::vector<int> all{1, 2, 3};
    // Ten are wanted but only three exist: each comes back once, in no fixed order, rather than
    // being repeated to fill up.
    EXPECT_THAT(MathTools::ChooseFrom(all, 10), UnorderedElementsAre(1, 2, 3));
    const std::vector<float> weights{0, 5, 0};
    EXPECT_THAT(MathTools::ChooseFrom(all, 1, &weights), ElementsAre(2));
    EXPECT_THAT(MathTools::Shuffle(4), UnorderedElementsAre(0, 1, 2, 3));

    EXPECT_FALSE(MathTools::CutArray(5, 0, 1).has_value());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Invalid input for CutArray: 5,0,1"));
    // The first entry may be 2 or 3 from run to run, so only its bounds can be tested.
    const auto cut = MathTools::CutArray(3, 5, 2);
    ASSERT_TRUE(cut.has_value());
    EXPECT_GE(cut->front(), 2);
    EXPECT_LE(cut->front(), 3);
}

TEST_F(CommonUtilsTest, RefreshRendererListCopiesTheTemplateAndDestroysTheSurplus) {
    auto* parent = GameObject::Create("Row");
    auto* templateObject = GameObject::Create("Card", parent->transform());
    templateObject->transform()->SetLocalPosition({2, 0, 0});
    auto* templateRenderer = templateObject->AddComponent<engine::MeshRenderer>();
    templateRenderer->SetSortingOrder(4);
    // Both slots hold the same renderer, so growing to 5 takes three new copies, at indices 2 to
    // 4.
    std::vector<engine::MeshRenderer*> list{templateRenderer, templateRenderer};
    CommonUtils::RefreshRendererList<engine::MeshRenderer>(5, templateRenderer, list, {}, true, true);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[4]->transform()->parent(), parent->transform());
    EXPECT_EQ(list[4]->transform()->localPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(list[4]->sortingOrder(), 4);

    std::vector<engine::MeshRenderer*> deleted;
    // Kept aside because the shrunken list no longer contains it. The callback should report the
    // surplus from index 2 onward, making this the first one reported.
    auto* third = list[2];
    CommonUtils::RefreshRendererList<engine::MeshRenderer>(
        2, templateRenderer, list, [&](engine::MeshRenderer* r) { deleted.push_back(r); }, true, true);
    EXPECT_EQ(list.size(), 2u);
    ASSERT_EQ(deleted.size(), 3u);
    EXPECT_EQ(deleted[0], third);
    // Destruction waits for the frame to pass, so the object can still be reached here to build
    // the reference; after Step the reference tests false.
    engine::Ref<GameObject> gone(third->gameObject());
    Step();
    EXPECT_FALSE(gone);
}

// A shuffle may leave items where they were, so the test asks only that the same four x values are
// still in use. Each drag item must also take its new place as its origin, or it would go back to
// the old one when returned.
TEST_F(CommonUtilsTest, SwitchPositionShufflesPlacesAndDragItemsRestThere) {
    std::vector<engine::Component*> items;
    std::vector<Vector3> places;
    for (int i = 0; i < 4; ++i) {
        auto* go = GameObject::Create("Item");
        go->transform()->SetPosition({static_cast<float>(i), 0, 0});
        places.push_back(go->transform()->position());
        items.push_back(go->AddComponent<TB::QL::Lesson::LessonDragItem>());
    }
    CommonUtils::SwitchPosition(items, false);
    std::vector<float> xs;
    for (auto* item : items) {
        xs.push_back(item->transform()->position().x);
        EXPECT_EQ(static_cast<TB::QL::Lesson::LessonDragItem*>(item)->originLocalPosition(), item->transform()->localPosition());
    }
    EXPECT_THAT(xs, UnorderedElementsAre(0.0f, 1.0f, 2.0f, 3.0f));
}

// The copy starts at the source's world position under the slot's parent, and moves under the slot
// only once the animation is over. Steps of 1/8 s add up exactly in floating point: at 0.5 s it is
// still travelling, at 0.875 s it has settled.
TEST_F(CommonUtilsTest, ACopyJumpsToTheTargetAndSettlesUnderIt) {
    auto* stage = GameObject::Create("Stage");
    auto* source = GameObject::Create("Scoop");
    source->transform()->SetPosition({-3, 0, 0});
    auto* slot = GameObject::Create("Slot", stage->transform());
    slot->transform()->SetLocalPosition({4, 1, 0});
    slot->transform()->SetLocalScale({2, 2, 2});
    GameObject* copy = CommonUtils::DoCopyAndJumpTo(source, slot->transform(), 0.5f, 0.25f, {0, 0.5f, 0});
    EXPECT_EQ(copy->transform()->parent(), stage->transform());
    EXPECT_EQ(copy->transform()->position(), Vector3(-3, 0, 0));
    RunFor(0.5f, 8.0f);
    EXPECT_NE(copy->transform()->parent(), slot->transform());
    RunFor(0.375f, 8.0f);
    EXPECT_EQ(copy->transform()->parent(), slot->transform());
    // The offset counts in the slot's own space. With the slot at (4, 1, 0) and scale 2, a local y
    // of 0.5 puts the copy at world height 2.
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(copy->transform()->localScale(), Vector3::one());
}

// Halfway from (0, 0, 0) to (4, 0, 0) is (2, 0, 0), and the offset lifts it to (2, 2, 0), which
// the path must pass through. Sixteen steps of 1/16 s make exactly one second, so the move has
// ended when the loop does.
TEST_F(CommonUtilsTest, AMoveWithOffsetCurvesThroughTheRaisedMidpoint) {
    auto* go = GameObject::Create("Bee");
    auto move = CommonUtils::DoMoveWithOffset(go->transform(), {4, 0, 0}, {0, 2, 0}, 1.0f, tween::Ease::Linear, true);
    float highest = 0.0f;
    for (int i = 0; i < 16; ++i) {
        Step(0.0625f);
        highest = std::max(highest, go->transform()->position().y);
    }
    EXPECT_NEAR(highest, 2.0f, 0.05f);
    EXPECT_EQ(go->transform()->position(), Vector3(4, 0, 0));
    EXPECT_FALSE(move.IsActive());
}

TEST_F(CommonUtilsTest, ExtensionsOverTransformsAndContainers) {
    auto* go = GameObject::Create("Node");
    // The vector picks the axis to write. Although y and z are both set here, only y receives the
    // 4; a zero vector picks none and changes nothing.
    ExtensionMethods::SetLocalPos(go->transform(), 4, {0, 1, 1});
    EXPECT_EQ(go->transform()->localPosition(), Vector3(0, 4, 0));
    ExtensionMethods::SetLocalPos(go->transform(), 9, Vector3::zero());
    EXPECT_EQ(go->transform()->localPosition(), Vector3(0, 4, 0));

    EXPECT_EQ(ExtensionMethods::ForEachToString(std::vector<int>{1, 2, 3}, "-"), "1-2-3");
    // An array formats differently from a vector: each element carries its own ", " and the
    // separator goes between them, giving "1, " then "-" then "2, ".
    EXPECT_EQ(ExtensionMethods::ForEachToString(std::array<int, 2>{1, 2}, "-"), "1, -2, ");
    EXPECT_EQ(ExtensionMethods::ForEachToString(std::vector<const GameObject*>{go, nullptr}, ","), "Node,null");

    std::map<std::string, int> ages{{"alpha", 1}, {"beta", 2}};
    std::string realKey;
    // The key is matched by substring: "et" occurs in "beta", whose full name comes back through
    // realKey. On a miss the value is a default 0 and realKey is cleared, so realKey is what tells
    // a miss from a stored 0.
    EXPECT_EQ(ExtensionMethods::GetValueContainsKey(ages, "et", realKey), 2);
    EXPECT_EQ(realKey, "beta");
    EXPECT_EQ(ExtensionMethods::GetValueContainsKey(ages, "zz", realKey), 0);
    EXPECT_EQ(realKey, "");
    std::map<std::string, std::vector<int>> lists;
    // The key is not in the map yet; the first call has to create its list.
    ExtensionMethods::AddToList(lists, "k", 1, true);
    ExtensionMethods::AddToList(lists, "k", 1, true);
    ExtensionMethods::AddToList(lists, "k", 1, false);
    EXPECT_THAT(lists["k"], ElementsAre(1, 1));

    auto* child = GameObject::Create("A", go->transform());
    GameObject::Create("A1", child->transform());
    GameObject::Create("B", go->transform());
    std::vector<std::string> order;
    // The walk starts with the root itself and goes depth first, so A1 comes before its parent's
    // sibling B.
    CommonUtils::ForEachChild(go->transform(), [&](Transform* t) { order.push_back(t->gameObject()->name()); }, true);
    EXPECT_THAT(order, ElementsAre("Node", "A", "A1", "B"));
}

TEST_F(CommonUtilsTest, TimestampsCountMillisecondsFromTheUnixStartInUtc) {
    const char* before = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the text that getenv returned. Afterwards the
    // pointer serves only to tell whether the variable was set.
    const std::string saved = before ? before : "";
    setenv("TZ", "CST-8", 1);  // eight hours east of UTC, no summer time
    tzset();
    using namespace std::chrono;
    // Local time 08:00:01 at eight hours ahead is 00:00:01 in UTC, one second after the start,
    // hence 1000 milliseconds.
    const auto localSecondAfterStart = TB::QL::Common::LocalDateTime{local_days{1970y / January / 1} + 8h + 1s};
    EXPECT_EQ(ExtensionMethods::ToUtcTimestamp(localSecondAfterStart), 1000);
    EXPECT_EQ(ExtensionMethods::ToLocalDateTime(1000), localSecondAfterStart);
    // The odd 123 at the end shows that the round trip keeps milliseconds and does not round to
    // seconds.
    EXPECT_EQ(ExtensionMethods::ToUtcTimestamp(ExtensionMethods::ToLocalDateTime(1700000000123)), 1700000000123);
    // The zone belongs to the whole process, so it must be put back for the tests that follow. An
    // unset variable is removed again, not set to empty, and tzset makes the C library read the
    // change.
    if (before) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST_F(CommonUtilsTest, ObjectsFaceTheWayTheyMoveAndWheelsRollWithTheVehicle) {
    auto* walker = GameObject::Create("Walker");
    walker->AddComponent<TB::QL::Utils::TransformDirection>();
    Step();
    for (int i = 0; i < 3; ++i) {
        walker->transform()->Translate({-1, 0, 0});
        Step();
    }
    // Facing is expressed by the sign of the x scale, so moving left must turn it negative.
    EXPECT_LT(walker->transform()->localScale().x, 0.0f);
    Step();  // no movement: the facing stays
    EXPECT_LT(walker->transform()->localScale().x, 0.0f);

    auto* car = GameObject::Create("Car");
    auto* wheel = GameObject::Create("Wheel", car->transform());
    auto* tyre = wheel->AddComponent<engine::MeshRenderer>();
    tyre->SetLocalBounds(engine::Bounds(Vector3::zero(), {0.5f, 0.5f, 0}));
    auto* vehicle = car->AddComponent<TB::QL::Utils::VehicleHelper>();
    vehicle->tyres.push_back(tyre);
    vehicle->autoStart = true;
    Step(0.125f);
    for (int i = 0; i < 8; ++i) {
        // Moving 0.125 units in 0.125 s is 1 unit per second. On a radius of 0.5 that is 2 radians
        // per second, or 360 / pi, about 114.6 degrees.
        car->transform()->Translate({0.125f, 0, 0});
        Step(0.125f);
    }
    // The renderers put into tyres come back from Tyres() as entries with their rolling state; the
    // size is asserted first because the next line indexes the result.
    ASSERT_EQ(vehicle->Tyres().size(), 1u);
    EXPECT_NEAR(vehicle->Tyres()[0].angularVelocity, 360.0f / engine::Mathf::PI, 0.01f);

    // Takes a snapshot in world space before the car is moved away, so that SetInfo has an earlier
    // pose to bring back.
    TB::QL::Utils::TransformInfo saved(car->transform(), engine::Space::World);
    car->transform()->SetPosition({9, 9, 9});
    TB::QL::Utils::TransformInfoExtention::SetInfo(car->transform(), saved);
    EXPECT_EQ(car->transform()->position(), saved.Position);
}

// Followers copy what they are told to of their target's pose, every frame, and stop with it.
TEST_F(CommonUtilsTest, FollowersCopyTheChosenPartsOfTheirTargetsPose) {
    auto* target = GameObject::Create("Target");
    target->transform()->SetPosition({1, 2, 3});
    target->transform()->SetEulerAngles({0, 0, 30});
    // The negative x tells the two followers apart: the plain one copies -2 as it is, while the
    // other uses its size, 2.
    target->transform()->SetLocalScale({-2, 3, 4});
    auto place = [](const char* name) {
        auto* go = GameObject::Create(name);
        // Away from the target on every axis, so a coordinate that was not followed still reads 9.
        go->transform()->SetPosition({9, 9, 9});
        return go;
    };
    auto* plain = place("Plain")->AddComponent<TB::QL::Utils::TransformFollower>();
    plain->Target = target->transform();
    plain->FollowPosition = plain->FollowScale = true;
    auto* normal = place("Normal")->AddComponent<TB::QL::Utils::TransformFollowerEX>();
    normal->Target = target->transform();
    normal->setAsNormal();
    auto* depthOnly = place("DepthOnly")->AddComponent<TB::QL::Utils::TransformFollowerEX>();
    depthOnly->Target = target->transform();
    // Neither flag has an effect alone: the position stays at 9 and the rotation at zero, although
    // the target is turned by 30 degrees.
    depthOnly->PosZ = depthOnly->RotZ = true;
    Step();

    EXPECT_EQ(plain->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(plain->transform()->localScale(), Vector3(-2, 3, 4));
    EXPECT_EQ(plain->transform()->eulerAngles(), Vector3::zero()) << "rotation not chosen";
    EXPECT_EQ(normal->transform()->position(), Vector3(1, 2, 9)) << "x and y, not z";
    EXPECT_NEAR(normal->transform()->eulerAngles().z, 30.0f, 1e-3f);
    EXPECT_EQ(normal->transform()->localScale(), Vector3(2, 3, 1)) << "x made positive, z kept";
    EXPECT_EQ(depthOnly->transform()->position(), Vector3(9, 9, 9)) << "without x or y nothing of the pose follows";
    EXPECT_EQ(depthOnly->transform()->eulerAngles(), Vector3::zero());

    target->transform()->SetPosition({5, 6, 7});
    Step();
    EXPECT_EQ(plain->transform()->position(), Vector3(5, 6, 7)) << "every frame";
    // Removes the target at once, so the next Step already runs the follower without one.
    engine::DestroyImmediate(target);
    Step();
    EXPECT_EQ(plain->transform()->position(), Vector3(5, 6, 7)) << "a follower without a target stays";
}

// Counts the calls it receives and drops the finish callback, so it never reports that it is done.
class Listener : public TB::QL::Core::FinishListener {
public:
    int initialized = 0;
    int started = 0;
    void DoInitialize() override { ++initialized; }
    void StartInteract(FinishCallback) override { ++started; }
};

TEST_F(CommonUtilsTest, ListenersAreInitialisedAndStartedTogetherAndGapsAreNamed) {
    auto* go = GameObject::Create("Activity");
    auto* a = go->AddComponent<Listener>();
    auto* b = go->AddComponent<Listener>();
    // The gap sits between two listeners, so b is reached only if both loops skip the null and
    // carry on. The name passed to DoMultiInitialize ends up in the error text, which tells where
    // the reference is absent.
    TB::QL::Core::FinishListener* listeners[] = {a, nullptr, b};
    CommonUtils::DoMultiInitialize(listeners, "Lesson 3");
    CommonUtils::DoMultiStartInteract(listeners);
    EXPECT_EQ(a->initialized + b->initialized, 2);
    EXPECT_EQ(a->started + b->started, 2);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "FinishListener: there is a null reference on Lesson 3"));
}

}  // namespace
