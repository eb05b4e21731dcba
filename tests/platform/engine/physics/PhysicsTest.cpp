/*
 * Checks the 3D physics against small scenes whose answers can be worked out by hand. One test
 * casts rays at a turned, scaled box and a sphere without running any time; the other runs time
 * and looks at where a body went and what was heard. Both build their objects through the fixture,
 * and a listener component writes callbacks down in the order they come, so a whole history is
 * compared at once.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionHandler.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class PhysicsTest : public engine::testing::EngineTest {
protected:
    template <class C>
    C* Make(const std::string& name, Vector3 position) {
        // The object is put in place before the component is added, so the component starts out at
        // its test position.
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go->AddComponent<C>();
    }
};

// Staying and leaving a collision have no handler here, so they add no entry to the list.
class Ears : public Behaviour, public CollisionHandler {
public:
    std::vector<std::string> heard;
    void OnTriggerEnter(Collider* other) override { heard.push_back("enter " + other->gameObject()->name()); }
    void OnTriggerExit(Collider* other) override { heard.push_back("exit " + other->gameObject()->name()); }
    void OnCollisionEnter(const Collision& c) override { heard.push_back("collision " + c.collider->gameObject()->name()); }
};

TEST_F(PhysicsTest, RaysMeetTurnedScaledBoxesAndSpheresNearestFirst) {
    auto* box = Make<BoxCollider>("box", {0, 0, 10});
    box->transform()->SetEulerAngles({0, 45, 0});
    // The box becomes 2 on a side, so its half diagonal is the root of 2 and the turned corner
    // lies at 10 - 1.414 = 8.586 along the ray.
    box->transform()->SetLocalScale({2, 2, 2});
    auto* sphere = Make<SphereCollider>("sphere", {0, 0, 20});
    sphere->SetRadius(1);
    // Radius 1 times the largest scale 3 gives 3, so the ray meets the sphere at 20 - 3 = 17.
    sphere->transform()->SetLocalScale({1, 3, 1});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f), 1e-4f) << "the corner of the turned box faces the ray";
    EXPECT_NEAR(hit.normal.z, -std::sqrt(0.5f), 1e-4f);

    std::vector<RaycastHit> hits;
    EXPECT_EQ(Physics::RaycastAll(Ray(Vector3::zero(), Vector3::forward()), hits), 2);
    EXPECT_EQ(hits[1].collider, sphere);
    EXPECT_NEAR(hits[1].distance, 17.0f, 1e-4f) << "the sphere's radius grows with its largest scale";
    // The limit of 5 ends before the box corner at 8.586.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 5.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 20), Vector3::forward(), hit)) << "a ray from inside meets nothing";
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 10), Vector3::back(), hit)) << "nor from inside the box";
    EXPECT_TRUE(box->Raycast(Ray(Vector3(0, 0, 30), Vector3::back()), hit, 100));
    EXPECT_NEAR(hit.point.z, 10.0f + std::sqrt(2.0f), 1e-4f);

    box->gameObject()->SetLayer(9);
    EXPECT_EQ(Physics::RaycastAll(Ray(Vector3::zero(), Vector3::forward()), hits, Mathf::Infinity, ~(1 << 9)), 1);
    // With the box out of the way only the sphere is on the ray, so leaving out triggers must
    // leave no hit.
    box->transform()->SetPosition({100, 0, 10});
    sphere->SetIsTrigger(true);
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
}

TEST_F(PhysicsTest, BodiesMoveByVelocityAndHearTriggers) {
    auto* zone = Make<BoxCollider>("zone", {0, 0, 5});
    zone->SetIsTrigger(true);
    auto* zoneEars = zone->gameObject()->AddComponent<Ears>();
    auto* wall = Make<SphereCollider>("wall", {0, 0, 8});
    auto* body = Make<Rigidbody>("body", {0, 0, 0});
    body->SetUseGravity(false);
    body->gameObject()->AddComponent<SphereCollider>()->SetRadius(0.25f);
    auto* bodyEars = body->gameObject()->AddComponent<Ears>();
    // At 5 units a second the body passes the zone at 5 and is at 7.5 after 1.5 seconds, where its
    // radius of 0.25 already reaches into the wall at 8.
    body->SetVelocity({0, 0, 5});

    RunFor(1.5f);
    EXPECT_NEAR(body->transform()->position().z, 7.5f, 0.1f);
    EXPECT_EQ(zoneEars->heard, (std::vector<std::string>{"enter body", "exit body"}));
    EXPECT_EQ(bodyEars->heard, (std::vector<std::string>{"enter zone", "exit zone", "collision wall"}))
        << "the wall is heard but does not stop it";
    (void)wall;

    body->SetAngularVelocity({0, 0, 100});
    EXPECT_NEAR(body->angularVelocity().magnitude(), 7.0f, 1e-4f) << "spin is capped at the maximum";
    body->SetUseGravity(true);
    // Starting from rest, one second of gravity gives a speed of 9.81 downwards.
    body->SetVelocity(Vector3::zero());
    RunFor(1.0f);
    EXPECT_NEAR(body->velocity().y, -9.81f, 0.1f);
}

}  // namespace
}  // namespace engine
