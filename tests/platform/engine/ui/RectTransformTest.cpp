/*
 * Checks the arithmetic that ties anchors, offsets, pivot, size and position of a RectTransform
 * together, and the conversion between screen points and local points. Most tests hang a child
 * under a 400 x 200 parent, write one set of values and read the others back. Several then resize,
 * move or swap the parent to see which values hold and which follow. Reads come directly after
 * writes, with no frame run in between, so derived values must be up to date at once.
 */
#include "engine/core/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransformUtility;

class RectTransformTest : public engine::testing::EngineTest {
protected:
    // A root rect of 400 x 200 around the world origin.
    RectTransform* Parent() {
        // With no parent rect to stretch against, the size delta is the full size. The centre
        // pivot makes the rect run from -200 to 200 and from -100 to 100.
        auto* parent = RectTransform::Ensure(GameObject::CreateUI("Parent"));
        parent->SetSizeDelta(Vector2(400, 200));
        return parent;
    }
    static RectTransform* Child(RectTransform* parent, const char* name = "Child") {
        return RectTransform::Ensure(GameObject::CreateUI(name, parent));
    }
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}
// This overload also compares z, so expectations on world and local positions check the depth too.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

TEST_F(RectTransformTest, StretchedChildKeepsItsOffsetsFromEveryParentEdge) {
    RectTransform* parent = Parent();
    RectTransform* child = Child(parent);
    child->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    child->SetOffsetMin(Vector2(10, 20));
    child->SetOffsetMax(Vector2(-30, -40));

    // The size delta is offset max minus offset min: -30 - 10 = -40 and -40 - 20 = -60. The
    // anchored position is offset min plus the pivot's share of that: 10 - 20 = -10 and 20 - 30 =
    // -10.
    ExpectNear(child->sizeDelta(), Vector2(-40, -60));
    ExpectNear(child->anchoredPosition(), Vector2(-10, -10));
    // rect() is relative to the child's own pivot: 400 - 40 = 360 wide, starting at -180. The
    // world corners add the pivot's position, so the left edge is at -10 - 180 = -190.
    ExpectRect(child->rect(), Rect(-180, -70, 360, 140));
    auto corners = child->GetWorldCorners();
    ExpectNear(corners[0], Vector3(-190, -80, 0));  // bottom-left
    ExpectNear(corners[1], Vector3(-190, 60, 0));   // top-left
    ExpectNear(corners[2], Vector3(170, 60, 0));    // top-right
    ExpectNear(corners[3], Vector3(170, -80, 0));   // bottom-right

    // The offsets stay and the size follows: 600 - 40 = 560 by 300 - 60 = 240.
    parent->SetSizeDelta(Vector2(600, 300));
    ExpectRect(child->rect(), Rect(-280, -120, 560, 240));
    corners = child->GetWorldCorners();
    ExpectNear(corners[0], Vector3(-290, -130, 0));
    ExpectNear(corners[2], Vector3(270, 110, 0));
    ExpectNear(child->anchoredPosition(), Vector2(-10, -10));
}

TEST_F(RectTransformTest, CornerAnchoredChildFollowsItsCornerWhenTheParentChanges) {
    RectTransform* parent = Parent();
    RectTransform* badge = Child(parent, "Badge");
    badge->SetAnchors(Vector2(1, 1), Vector2(1, 1));
    badge->SetPivot(Vector2(1, 1));
    badge->SetSizeDelta(Vector2(50, 50));
    badge->SetAnchoredPosition(Vector2(-5, -5));
    // The parent's top-right corner is at (200, 100), and the anchored position of -5 on both axes
    // gives (195, 95). With its pivot in its own top-right corner, the badge's rect lies wholly at
    // negative coordinates.
    ExpectNear(badge->localPosition(), Vector3(195, 95, 0));
    ExpectRect(badge->rect(), Rect(-50, -50, 50, 50));

    parent->SetSizeDelta(Vector2(600, 300));
    ExpectNear(badge->localPosition(), Vector3(295, 145, 0));

    // The parent's pivot moves its rect, and the corner with it.
    parent->SetPivot(Vector2(0, 0));
    ExpectNear(badge->localPosition(), Vector3(595, 295, 0));
    ExpectNear(badge->anchoredPosition(), Vector2(-5, -5));
}

TEST_F(RectTransformTest, LocalAndWorldPositionWritesMoveTheAnchoredPosition) {
    RectTransform* parent = Parent();
    RectTransform* child = Child(parent);
    child->SetAnchors(Vector2(0, 0), Vector2(0, 0));
    ExpectNear(child->localPosition(), Vector3(-200, -100, 0));
    ExpectNear(child->anchoredPosition(), Vector2(0, 0));

    // The anchor is the parent's bottom-left corner at (-200, -100), so the anchored position is
    // -150 + 200 = 50 and -60 + 100 = 40. z has no anchor and passes through.
    child->SetLocalPosition(Vector3(-150, -60, 3));
    ExpectNear(child->anchoredPosition(), Vector2(50, 40));
    ExpectNear(child->anchoredPosition3D(), Vector3(50, 40, 3));

    parent->SetPosition(Vector3(1000, 500, 0));
    // Puts the child on the parent's pivot. That is local (0, 0), which lies (200, 100) from the
    // anchored corner wherever the parent stands in the world.
    child->SetPosition(Vector3(1000, 500, 0));
    ExpectNear(child->anchoredPosition(), Vector2(200, 100));
}

TEST_F(RectTransformTest, InsetFromAParentEdgeAndSizeWithCurrentAnchors) {
    RectTransform* parent = Parent();
    RectTransform* child = Child(parent);
    // Each call settles one axis, so two are needed. The top edge is 100 - 10 = 90 and the bottom
    // 90 - 30 = 60; the left edge is -200 + 20 = -180 and the right -180 + 80 = -100.
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 80);
    auto corners = child->GetWorldCorners();
    ExpectNear(corners[1], Vector3(-180, 90, 0));  // top-left: 20 in from the left, 10 down
    ExpectNear(corners[3], Vector3(-100, 60, 0));  // bottom-right: 80 wide, 30 high

    child->SetAnchors(Vector2(0, 0), Vector2(1, 0));
    // The anchors span the parent's 400, so a width of 100 is stored as a size delta of 100 - 400
    // = -300.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(child->rect().width, 100, 1e-3);
    EXPECT_NEAR(child->sizeDelta().x, -300, 1e-3);
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredValuesUnlessTheWorldPositionMustStay) {
    RectTransform* first = Parent();
    RectTransform* second = RectTransform::Ensure(GameObject::CreateUI("Second"));
    second->SetSizeDelta(Vector2(1000, 1000));
    second->SetPosition(Vector3(5000, 0, 0));
    RectTransform* child = Child(first);
    child->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    child->SetSizeDelta(Vector2::zero());

    // False keeps the anchored values, so the stretched child takes on the new parent's size and
    // place.
    child->SetParent(second, false);
    ExpectRect(child->rect(), Rect(-500, -500, 1000, 1000));
    ExpectNear(child->position(), Vector3(5000, 0, 0));

    // True keeps the world position instead. The first parent stands at the origin, so the
    // anchored position has to become 5000.
    child->SetParent(first, true);
    ExpectNear(child->position(), Vector3(5000, 0, 0));
    ExpectNear(child->anchoredPosition(), Vector2(5000, 0));
}

TEST_F(RectTransformTest, UiComponentPutsARectTransformInPlaceOfThePlainOne) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* go = GameObject::Create("Widget", parent->transform());
    GameObject* child = GameObject::Create("Inner", go->transform());
    go->transform()->SetLocalPosition(Vector3(7, 8, 9));
    // A Ref turns false once its object is destroyed, so it can be tested after the swap. A raw
    // pointer to the old transform must not be used from then on.
    engine::Ref<engine::Transform> old(go->transform());

    go->AddComponent<engine::ui::Image>();

    auto* rect = dynamic_cast<RectTransform*>(go->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_FALSE(old) << "the plain Transform is gone";
    // Looking up the base type has to find the replacement. The checks after it cover the links in
    // both directions, from parent and child to the new transform and back.
    EXPECT_EQ(go->GetComponent<engine::Transform>(), rect);
    EXPECT_EQ(rect->parent(), parent->transform());
    EXPECT_EQ(parent->transform()->GetChild(0), rect);
    ASSERT_EQ(rect->childCount(), 1);
    EXPECT_EQ(child->transform()->parent(), rect);
    ExpectNear(rect->localPosition(), Vector3(7, 8, 9));
    ExpectNear(rect->anchoredPosition(), Vector2(7, 8));
}

TEST_F(RectTransformTest, ScreenPointToLocalPointThroughScreenSpaceAndCameras) {
    RectTransform* rect = Parent();
    rect->SetPosition(Vector3(960, 540, 0));
    rect->SetRotation(Quaternion::Euler(0, 0, 90));
    rect->SetLocalScale(Vector3(2, 2, 1));
    Vector2 local;
    // Without a camera, world units are screen pixels. The turn is undone first and the scale
    // after it: 20 up becomes 20 along x, then 20 / 2 = 10.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, Vector2(960, 560), nullptr, local));
    ExpectNear(local, Vector2(10, 0));  // 20 px up is +x of a rect turned a quarter, at scale 2
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, Vector2(960, 560)));
    // 220 px across is 110 local units along y, past the half height of 100. The 180 px tried
    // below is 90 and still inside.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, Vector2(960 + 220, 540)))
        << "across, the turned rect is 200 local units high: 400 px";
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, Vector2(960 + 180, 540)));

    // An orthographic camera 10 in front, 5 units up to the screen's top edge.
    auto* eye = GameObject::Create("Eye")->AddComponent<engine::Camera>();
    eye->transform()->SetPosition(Vector3(0, 0, -10));
    eye->SetOrthographic(true);
    eye->SetOrthographicSize(5);
    RectTransform* world = RectTransform::Ensure(GameObject::CreateUI("World"));
    world->SetSizeDelta(Vector2(4, 2));
    // The screen's 1080 px show 10 units, so a unit is 108 px: 108 to the right is 1 and 54 down
    // is -0.5.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(world, Vector2(960 + 108, 540 - 54), eye, local));
    ExpectNear(local, Vector2(1, -0.5f));

    // A perspective camera sees the same rect; the centre is the centre.
    eye->SetOrthographic(false);
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(world, Vector2(960, 540), eye, local));
    ExpectNear(local, Vector2(0, 0));
    // Projects a point on the rect's right edge and converts it back, so the expected value does
    // not depend on the camera's field of view.
    const Vector2 edge = RectTransformUtility::WorldToScreenPoint(eye, Vector3(2, 0, 0));
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(world, edge, eye, local));
    ExpectNear(local, Vector2(2, 0));

    // Seen edge-on there is no point on the plane.
    world->SetRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(world, Vector2(960, 540), eye, local));
}

}  // namespace
