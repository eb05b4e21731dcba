/*
 * Checks the 2D physics: queries, body movement, contact and trigger callbacks, and input that
 * makes no shape. Tests build colliders and bodies through the fixture, then either query at once,
 * which must already reflect the transforms, or run time and compare positions and the recorder's
 * list. The query settings are switched through static calls on the physics class, so a switch
 * holds for all later queries of that test. Sizes and positions are chosen so that each expected
 * number follows from simple geometry or free fall.
 */
#include "engine/physics2d/Physics2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2DHandler.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class Physics2DTest : public engine::testing::EngineTest {
protected:
    template <class C>
    C* Make(const std::string& name, Vector3 position) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go->AddComponent<C>();
    }
};

// Records what a collider's object hears.
class Recorder : public Behaviour, public Collision2DHandler {
public:
    // Entries stand in the order the callbacks came; the tests compare both the order and the
    // names.
    std::vector<std::string> heard;
    void OnCollisionEnter2D(const Collision2D& c) override { heard.push_back("collision enter " + c.collider->gameObject()->name()); }
    void OnCollisionStay2D(const Collision2D&) override { Note("collision stay"); }
    void OnCollisionExit2D(const Collision2D& c) override { heard.push_back("collision exit " + c.collider->gameObject()->name()); }
    void OnTriggerEnter2D(Collider2D* other) override { heard.push_back("trigger enter " + other->gameObject()->name()); }
    void OnTriggerStay2D(Collider2D*) override { Note("trigger stay"); }
    void OnTriggerExit2D(Collider2D* other) override { heard.push_back("trigger exit " + other->gameObject()->name()); }

private:
    // Stays come every step: one line for a run of them.
    void Note(const std::string& line) {
        // Only the last entry is compared, so a stay that follows some other event is written
        // again. Without this the list's length would depend on the number of steps run.
        if (heard.empty() || heard.back() != line) heard.push_back(line);
    }
};

TEST_F(Physics2DTest, QueriesFindEachShapeWhereItsTransformPutsIt) {
    // The z of 5 plays no part in 2D queries, which take x and y only.
    auto* box = Make<BoxCollider2D>("box", {0, 0, 5});
    box->SetSize({2, 1});
    auto* circle = Make<CircleCollider2D>("circle", {5, 0, 0});
    circle->SetRadius(1);
    // An L: its notch at the upper right holds no point.
    auto* ell = Make<PolygonCollider2D>("ell", {10, 0, 0});
    // Relative to the object at x 10: the point (10.5, 1.5) is in the upright arm, while (11.5,
    // 1.5) is above the foot and right of the arm.
    ell->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    auto* edge = Make<EdgeCollider2D>("edge", {0, 5, 0});
    edge->SetPoints({{-1, 0}, {1, 0}});

    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.4f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 0}), nullptr);
    // The offset from the centre is (0.75, 0.75), a distance of about 1.06, just over the radius
    // of 1.
    EXPECT_EQ(Physics2D::OverlapPoint({5.75f, 0.75f}), nullptr) << "outside the circle, inside its box";
    EXPECT_EQ(Physics2D::OverlapPoint({10.5f, 1.5f}), ell);
    EXPECT_EQ(Physics2D::OverlapPoint({11.5f, 1.5f}), nullptr) << "the notch of the L";
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), nullptr) << "an edge holds no point";

    const RaycastHit2D down = Physics2D::Raycast({0, 10}, {0, -1});
    ASSERT_TRUE(down);
    EXPECT_EQ(down.collider, edge);
    EXPECT_NEAR(down.distance, 5.0f, 1e-4f);
    EXPECT_NEAR(down.normal.y, 1.0f, 1e-4f);

    std::vector<RaycastHit2D> hits;
    // The ray at y 0.5 runs along the top edge of the box, which still counts as a hit.
    EXPECT_EQ(Physics2D::RaycastAll({-5, 0.5f}, {1, 0}, hits), 3);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, box);
    EXPECT_NEAR(hits[0].point.x, -1.0f, 1e-4f);
    EXPECT_EQ(hits[1].collider, circle);
    EXPECT_EQ(hits[2].collider, ell) << "nearest first, one hit per collider though the L is two triangles";
    // From x -5 the box is 4 away, the circle about 9.13 and the L 15, so a length of 9.5 keeps
    // the first two.
    EXPECT_EQ(Physics2D::RaycastAll({-5, 0.5f}, {1, 0}, hits, 9.5f), 2) << "the length limits the cast";

    // Moving, turning and scaling the transform moves the shape, with no step between.
    box->transform()->SetPosition({20, 0, 0});
    box->transform()->SetEulerAngles({0, 0, 90});
    // The width is 2 * 3 = 6 and the turn stands it upright, so the box covers x 19.5 to 20.5 and
    // y -3 to 3.
    box->transform()->SetLocalScale({3, 1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({20.4f, 2.9f}), box) << "6 wide after scaling, standing up after the turn";
    EXPECT_NEAR(box->bounds().size().y, 6.0f, 1e-3f);
    EXPECT_NEAR(box->bounds().center.z, 0.0f, 1e-5f);
}

TEST_F(Physics2DTest, CastsFromInsideMasksAndTriggersFollowTheSettings) {
    auto* inner = Make<CircleCollider2D>("inner", {0, 0, 0});
    auto* trigger = Make<BoxCollider2D>("trigger", {3, 0, 0});
    trigger->SetIsTrigger(true);
    auto* ignored = Make<BoxCollider2D>("ignored", {6, 0, 0});
    // The layer matters only to the call below that passes a mask without bit 8; the other queries
    // still find this box.
    ignored->gameObject()->SetLayer(8);

    const RaycastHit2D start = Physics2D::Raycast({0, 0}, {1, 0});
    EXPECT_EQ(start.collider, inner) << "a cast from inside finds its collider at 0";
    EXPECT_EQ(start.distance, 0.0f);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, Vector2::zero()).collider, inner) << "a zero direction asks what lies under";

    std::vector<RaycastHit2D> hits;
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, hits), 3);
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, hits, Mathf::Infinity, ~(1 << 8)), 2);
    Physics2D::SetQueriesHitTriggers(false);
    Physics2D::SetQueriesStartInColliders(false);
    // The inner circle is left out because the cast starts in it and the trigger because of its
    // kind, so only the box at 6 remains.
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, hits), 1);
    EXPECT_EQ(hits[0].collider, ignored);
    inner->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << "a disabled collider takes no part";
    // The circle reaches x 5.6 and the box begins at 5.5.
    EXPECT_EQ(Physics2D::OverlapCircle({5, 0}, 0.6f), ignored);
    // A height of 4 around y 2 reaches down to 0 and so into the box, whose top is at 0.5; a
    // height of 1 stops at 1.5.
    EXPECT_EQ(Physics2D::OverlapBox({6, 2}, {1, 4}, 0), ignored);
    EXPECT_EQ(Physics2D::OverlapBox({6, 2}, {1, 1}, 0), nullptr);
}

TEST_F(Physics2DTest, BodiesFallByTheirGravityScaleAndMoveTheirTransforms) {
    auto* heavy = Make<Rigidbody2D>("heavy", {0, 10, 3});
    heavy->gameObject()->AddComponent<BoxCollider2D>();
    auto* floating = Make<Rigidbody2D>("floating", {5, 10, 0});
    floating->SetGravityScale(0);
    floating->SetVelocity({1, 0});
    auto* kinematic = Make<Rigidbody2D>("kinematic", {10, 10, 0});
    kinematic->SetBodyType(RigidbodyType2D::Kinematic);

    RunFor(1.0f);
    // Free fall for one second covers 4.905. The tolerance leaves room for the error of moving in
    // steps.
    EXPECT_NEAR(heavy->transform()->position().y, 10.0f - 0.5f * 9.81f, 0.3f);
    EXPECT_EQ(heavy->transform()->position().z, 3.0f) << "z is kept";
    EXPECT_NEAR(heavy->velocity().y, -9.81f, 0.2f);
    EXPECT_NEAR(floating->transform()->position().x, 6.0f, 0.05f);
    EXPECT_NEAR(floating->transform()->position().y, 10.0f, 1e-4f);
    EXPECT_NEAR(kinematic->transform()->position().y, 10.0f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({0, heavy->transform()->position().y}), heavy->GetComponent<BoxCollider2D>())
        << "the collider went along";

    // Setting the transform moves the body there, keeping its speed.
    floating->transform()->SetPosition({0, -20, 0});
    // The speed of 1 along x is still there, so half a second leads from x 0 to 0.5.
    RunFor(0.5f);
    EXPECT_NEAR(floating->position().x, 0.5f, 0.03f);
    EXPECT_NEAR(floating->position().y, -20.0f, 1e-3f);
    // The speed is in degrees a second, so one second gives a quarter turn.
    floating->SetAngularVelocity(90);
    RunFor(1.0f);
    EXPECT_NEAR(floating->transform()->eulerAngles().z, 90.0f, 3.0f);
}

TEST_F(Physics2DTest, ContactsAndOverlapsAreToldBothSides) {
    auto* ground = Make<BoxCollider2D>("ground", {0, 0, 0});
    ground->SetSize({20, 1});
    auto* groundEars = ground->gameObject()->AddComponent<Recorder>();
    auto* zone = Make<BoxCollider2D>("zone", {0, 3, 0});
    zone->SetSize({4, 1});
    zone->SetIsTrigger(true);
    auto* zoneEars = zone->gameObject()->AddComponent<Recorder>();
    auto* ball = Make<Rigidbody2D>("ball", {0, 5, 0});
    // With a radius of 0.25 the ball touches the zone from y 3.75 down to 2.25 and comes to rest
    // at 0.75 on the ground, whose top is at 0.5.
    ball->gameObject()->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* ballEars = ball->gameObject()->AddComponent<Recorder>();

    RunFor(2.0f);
    EXPECT_EQ(zoneEars->heard, (std::vector<std::string>{"trigger enter ball", "trigger stay", "trigger exit ball"}));
    // The four events up to the ground contact, and at least one entry after them.
    ASSERT_GE(ballEars->heard.size(), 5u);
    EXPECT_EQ(ballEars->heard[0], "trigger enter zone");
    EXPECT_EQ(ballEars->heard[2], "trigger exit zone");
    EXPECT_EQ(ballEars->heard[3], "collision enter ground");
    EXPECT_EQ(groundEars->heard.front(), "collision enter ball");
    EXPECT_NEAR(ball->transform()->position().y, 0.75f, 0.05f) << "it rests on the ground";

    ball->gameObject()->SetActive(false);
    Step();
    ball->gameObject()->SetActive(true);
    // Far from the ground, so the ball cannot touch it again and the exit stays the last thing the
    // ground hears.
    ball->transform()->SetPosition({50, 50, 0});
    RunFor(0.1f);
    EXPECT_EQ(groundEars->heard.back(), "collision exit ball");
}

// Hundreds of colliders made and destroyed before the world's first step, the zone made in the
// middle of them: the world pairs what it holds on its own meanwhile, and once it steps the ball
// hears the zone once and nothing of the colliders that came and went.
TEST_F(Physics2DTest, CollidersMadeAndDestroyedBeforeTheFirstStepLeaveOnlyThePairsThatAreThere) {
    auto* ball = Make<Rigidbody2D>("ball", {0, 0, 0});
    // Without gravity the ball stays inside the zone, so no exit can follow.
    ball->SetGravityScale(0.0f);
    ball->gameObject()->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    auto* ballEars = ball->gameObject()->AddComponent<Recorder>();
    const auto churn = [this](int count) {
        for (int i = 0; i < count; ++i) {
            // The offsets run from 0 to 0.6, so every box would overlap the ball if it were still
            // there at the first step.
            auto* box = Make<BoxCollider2D>("passing" + std::to_string(i), {0.1f * static_cast<float>(i % 7), 0, 0});
            // Triggers and solid boxes alternate, so a leftover pair of either kind would show up
            // in the ball's list.
            box->SetIsTrigger(i % 2 == 0);
            // Every third object carries two colliders, both of which must go with it.
            if (i % 3 == 0) box->gameObject()->AddComponent<CircleCollider2D>();
            DestroyImmediate(box->gameObject());
        }
    };
    churn(300);
    auto* zone = Make<BoxCollider2D>("zone", {0.2f, 0, 0});
    zone->SetIsTrigger(true);
    churn(300);

    RunFor(0.1f);
    EXPECT_EQ(ballEars->heard, (std::vector<std::string>{"trigger enter zone", "trigger stay"}));
}

TEST_F(Physics2DTest, ABodyTakesTheCollidersBelowItAndGivesThemBackWhenItGoes) {
    auto* body = Make<Rigidbody2D>("body", {0, 0, 0});
    // Gravity leaves a kinematic body alone but its velocity still moves it, so the child goes
    // from (2, 0) to exactly (2, 1).
    body->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* child = GameObject::Create("child", body->transform());
    child->transform()->SetLocalPosition({2, 0, 0});
    auto* collider = child->AddComponent<BoxCollider2D>();
    EXPECT_EQ(collider->attachedRigidbody(), body);
    body->SetVelocity({0, 1});
    RunFor(1.0f);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), collider);
    body->SetEnabled(false);
    // Asked without a step in between: the collider lets go of the body as soon as that is
    // disabled.
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), collider) << "it stays where it is";
}

// A body taken out of the simulation stays put, is met by nothing and found by no query, and
// goes on from where it was once it is simulated again.
TEST_F(Physics2DTest, ABodyThatIsNotSimulatedNeitherMovesNorMeetsAnything) {
    auto* held = Make<Rigidbody2D>("held", {0, 5, 0});
    held->gameObject()->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    held->SetSimulated(false);
    auto* ball = Make<Rigidbody2D>("ball", {0, 8, 0});
    // A ball stopped by the held box would rest at 6.25. Falling freely for 1.5 seconds it drops
    // about 11 units and ends near -3.
    ball->gameObject()->AddComponent<CircleCollider2D>()->SetRadius(0.25f);

    RunFor(1.5f);
    EXPECT_NEAR(held->transform()->position().y, 5.0f, 1e-4f) << "no gravity while not simulated";
    EXPECT_LT(ball->transform()->position().y, 3.0f) << "the ball fell through it";
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({-5, 5}, {1, 0}, 10).collider);

    held->SetSimulated(true);
    // The query finds the collider again before any step has run.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), held->GetComponent<BoxCollider2D>());
    RunFor(0.5f);
    EXPECT_LT(held->transform()->position().y, 4.5f) << "it falls again";
}

// A bouncy shape sends a falling body back up; without bounciness it comes to rest on it.
TEST_F(Physics2DTest, ABodyBouncesOffABouncyShape) {
    const auto drop = [this](const std::string& name, float x, float bounciness) {
        auto* ground = Make<BoxCollider2D>(name + " ground", {x, 0, 0});
        ground->SetSize({2, 1});
        ground->SetBounciness(bounciness);
        auto* ball = Make<Rigidbody2D>(name, {x, 3, 0});
        // Only the ground is given a bounciness; the ball keeps its default, so the bounce has to
        // come from the ground's value.
        ball->gameObject()->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        return ball;
    };
    auto* dull = drop("dull", 0, 0);
    // Ten units apart, so the two balls and their grounds never meet.
    auto* bouncy = drop("bouncy", 10, 0.9f);
    EXPECT_FLOAT_EQ(bouncy->transform()->position().y, 3.0f);
    float highest = 0;
    for (int i = 0; i < 120; ++i) {
        RunFor(1.0f / 60.0f);
        // The fall of 2.25 takes about 0.68 seconds, some 41 frames. Counting from frame 51 leaves
        // out the first descent, which began at 3 and would pass the check without a bounce.
        // Keeping 0.9 of the speed gives 0.81 of the height: 0.75 + 1.82 = 2.57, reached near
        // frame 77.
        if (i > 50) highest = std::max(highest, bouncy->transform()->position().y);
    }
    EXPECT_GT(highest, 2.0f) << "it rose again after the bounce";
    EXPECT_NEAR(dull->transform()->position().y, 0.75f, 0.05f);
}

TEST_F(Physics2DTest, ShapesThatCannotBeMadeAreRefused) {
    auto* polygon = Make<PolygonCollider2D>("polygon", {0, 0, 0});
    EXPECT_FALSE(polygon->SetPoints({{0, 0}, {1, 0}}));
    EXPECT_EQ(log().Count(LogType::Error, "at least three points"), 1);
    // A flat polygon builds nothing rather than a stand-in shape.
    EXPECT_TRUE(polygon->SetPoints({{0, 0}, {1, 0}, {2, 0}}));
    // The three points lie on one line. They are accepted, unlike the two above, but even a point
    // on that line finds nothing.
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);
    auto* body = Make<Rigidbody2D>("body", {0, 0, 0});
    body->SetMass(0);
    // A mass of zero does not take hold; the body reads 1 afterwards.
    EXPECT_EQ(body->mass(), 1.0f);
}

}  // namespace
}  // namespace engine
