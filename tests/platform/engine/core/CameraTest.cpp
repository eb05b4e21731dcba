/*
 * Checks camera projection by turning screen points into rays and world points into screen points
 * and back. An orthographic camera covers the full screen, and a perspective one is limited to its
 * right half, so both the projection and the viewport offset enter the numbers.
 */
#include "engine/core/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class CameraTest : public testing::EngineTest {
protected:
    Camera* Make(bool orthographic, Vector3 at) {
        GameObject* go = GameObject::Create("camera");
        go->transform()->SetPosition(at);
        auto* camera = go->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        return camera;
    }
};

// What the raycaster and the drags ask of a camera: rays through screen points and the way back.
TEST_F(CameraTest, ScreenRaysAndPointsAgreeForBothProjectionsAndSubViewports) {
    Screen::SetResolution(1920, 1080);
    Camera* flat = Make(true, {1, 2, -10});
    const Ray down = flat->ScreenPointToRay({960, 540, 0});
    EXPECT_EQ(down.direction, Vector3::forward());
    EXPECT_NEAR(down.origin.x, 1.0f, 1e-4f);
    EXPECT_NEAR(down.origin.z, -10.0f + flat->nearClipPlane(), 1e-4f);
    const Ray corner = flat->ScreenPointToRay({1920, 1080, 0});
    EXPECT_NEAR(corner.origin.y, 2.0f + 5.0f, 1e-4f) << "half the view is the orthographic size";
    // Half the height is 5 and the screen is 16:9, so half the width is about 8.89 and the corner
    // lies near x = 9.89.
    EXPECT_NEAR(corner.origin.x, 1.0f + 5.0f * 16.0f / 9.0f, 1e-3f);

    Camera* deep = Make(false, {0, 0, -10});
    deep->SetRect(Rect(0.5f, 0.0f, 0.5f, 1.0f));  // the right half of the screen
    const Vector3 world(1.5f, -0.5f, 3.0f);
    const Vector3 screen = deep->WorldToScreenPoint(world);
    EXPECT_GT(screen.x, 960.0f);
    // The z of a screen point is the distance along the view: 3 - (-10) = 13.
    EXPECT_NEAR(screen.z, 13.0f, 1e-4f);
    const Vector3 back = deep->ScreenToWorldPoint(screen);
    EXPECT_NEAR((back - world).magnitude(), 0.0f, 1e-3f);
    const Ray through = deep->ScreenPointToRay(screen);
    // Walking the plain distance along the ray reaches the point only if the direction has unit
    // length.
    EXPECT_NEAR((through.GetPoint((world - through.origin).magnitude()) - world).magnitude(), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
