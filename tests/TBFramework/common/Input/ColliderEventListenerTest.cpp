#include "TBFramework/common/Input/ColliderEventListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/common/Input/TBDrag3D.h"
#include "TBFramework/common/Input/TBDragMode.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineTest.h"

namespace TBCommon {
namespace {

class ColliderEventListenerTest : public engine::testing::EngineTest {};

TEST_F(ColliderEventListenerTest, ReRaisesTheObjectsTriggerAndCollisionNotices) {
    engine::GameObject* zone = engine::GameObject::Create("zone");
    zone->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* listener = zone->AddComponent<ColliderEventListener>();
    std::vector<std::string> heard;
    listener->OnTriggerEnterEvent.Add([&](engine::Collider* c) { heard.push_back("enter " + c->gameObject()->name()); });
    listener->OnTriggerStayEvent.Add([&](engine::Collider*) {
        if (heard.back() != "stay") heard.push_back("stay");
    });
    listener->OnTriggerExitEvent.Add([&](engine::Collider* c) { heard.push_back("exit " + c->gameObject()->name()); });
    engine::GameObject* ball = engine::GameObject::Create("ball");
    ball->transform()->SetPosition({0, 0, -2});
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 4});
    RunFor(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter ball", "stay", "exit ball"}));
}

TEST_F(ColliderEventListenerTest, A3DPhysicsDragReleasesItsSpinCappedAboutTheSameAxis) {
    engine::GameObject* go = engine::GameObject::Create("piece");
    auto* body = go->AddComponent<engine::Rigidbody>();
    go->AddComponent<engine::BoxCollider>();
    go->AddComponent<TBRaycastReceiver>();
    TBDragSettings settings;
    settings.dragModeType = TBDragModeType::RotatePhysics;
    auto* drag = go->AddComponent<TBDrag3D>(settings);
    EXPECT_EQ(body->maxAngularVelocity(), 100.0f) << "the rotate mode lets the body spin fast";
    drag->StartDragging();
    EXPECT_FALSE(body->useGravity());
    body->SetAngularVelocity(engine::Vector3(0, 30, 40));
    drag->StopDragging();
    EXPECT_TRUE(body->useGravity());
    EXPECT_NEAR(body->angularVelocity().magnitude(), 30.0f, 1e-3f);
    EXPECT_NEAR(body->angularVelocity().y / body->angularVelocity().z, 0.75f, 1e-4f);
}

}  // namespace
}  // namespace TBCommon
