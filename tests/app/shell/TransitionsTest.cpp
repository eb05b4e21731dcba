#include <gmock/gmock.h>

#include "app/shell/Transition/ZoomInTransition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

using namespace TB::QL::Common;

namespace {

class TransitionsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = engine::GameObject::Create("ZoomIn");
        stencil = engine::GameObject::Create("Stencil", go->transform())->transform();
        stencil->SetLocalScale(engine::Vector3(2.0f, 2.0f, 1.0f));
        zoom = go->AddComponent<ZoomInTransition>();
        zoom->type = CameraTransitionType::ZoomIn;
        zoom->stencil = stencil;
        Step();
    }

    engine::Transform* stencil = nullptr;
    ZoomInTransition* zoom = nullptr;
};

TEST_F(TransitionsTest, AZoomCoversAndUncoversAndIsInTransitionThroughout) {
    int covered = 0;
    int uncovered = 0;
    zoom->PlayTransitionIn([&] { ++covered; });
    EXPECT_TRUE(zoom->InTransition());
    RunFor(0.3f);
    EXPECT_EQ(covered, 0);
    RunFor(0.2f);
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(stencil->localScale(), engine::Vector3::zero());
    EXPECT_TRUE(zoom->InTransition());

    zoom->PlayTransitionOut([&] { ++uncovered; });
    RunFor(0.5f);
    EXPECT_EQ(uncovered, 1);
    EXPECT_EQ(stencil->localScale(), engine::Vector3(2.0f, 2.0f, 1.0f));
    EXPECT_FALSE(zoom->InTransition());
    EXPECT_FALSE(zoom->gameObject()->activeSelf());
    EXPECT_EQ(covered, 1);
}

TEST_F(TransitionsTest, AZoomOutWithoutAZoomInStillHidesAndCallsBack) {
    stencil->SetLocalScale(engine::Vector3(0.5f, 0.5f, 1.0f));
    bool finished = false;
    zoom->PlayTransitionOut([&] { finished = true; });
    RunFor(0.5f);
    EXPECT_TRUE(finished);
    EXPECT_EQ(stencil->localScale(), engine::Vector3(2.0f, 2.0f, 1.0f));
    EXPECT_FALSE(zoom->gameObject()->activeSelf());
}

TEST_F(TransitionsTest, AZoomOutMidZoomInTakesOverTheStencil) {
    int covered = 0;
    bool finished = false;
    zoom->PlayTransitionIn([&] { ++covered; });
    RunFor(0.2f);
    zoom->PlayTransitionOut([&] { finished = true; });
    RunFor(0.6f);
    EXPECT_EQ(covered, 0);
    EXPECT_TRUE(finished);
    EXPECT_EQ(stencil->localScale(), engine::Vector3(2.0f, 2.0f, 1.0f));
}

}  // namespace
