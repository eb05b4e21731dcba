/*
 * Checks how world and local values follow from one another through a parent, and what reparenting
 * does to position, sibling order, scene and active state. A child's point takes the parent's
 * scale first, then its rotation, then its position, and the inverse goes the other way.
 */
#include "engine/core/Transform.h"

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineTest.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

class TransformTest : public engine::testing::EngineTest {};

// Compares with a small tolerance, because rotating through quaternions in floating point does not
// give exact whole numbers.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST_F(TransformTest, WorldValuesComposeThroughTheHierarchy) {
    auto* parent = GameObject::Create("P")->transform();
    parent->SetPosition(Vector3(10, 0, 0));
    parent->SetRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale(Vector3(2, 2, 2));
    auto* child = GameObject::Create("C", parent)->transform();
    child->SetLocalPosition(Vector3(1, 0, 0));

    // The local (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0), then
    // moved by the parent to (10, 2, 0).
    ExpectNear(child->position(), Vector3(10, 2, 0));
    ExpectNear(child->eulerAngles(), Vector3(0, 0, 90));
    ExpectNear(child->lossyScale(), Vector3(2, 2, 2));
    ExpectNear(child->InverseTransformPoint(child->position()), Vector3(0, 0, 0));

    // Backwards: less the parent's position it is (0, 4, 0), turned back (4, 0, 0), and halved (2,
    // 0, 0).
    child->SetPosition(Vector3(10, 4, 0));
    ExpectNear(child->localPosition(), Vector3(2, 0, 0));
    // In world space the offset is added as given. The child's own x axis points along world y, so
    // a local move would go up instead.
    child->Translate(Vector3(1, 0, 0), engine::Space::World);
    ExpectNear(child->position(), Vector3(11, 4, 0));
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
    auto* parent = GameObject::Create("P")->transform();
    parent->SetPosition(Vector3(5, 5, 0));
    parent->SetLocalScale(Vector3(2, 1, 1));
    auto* a = GameObject::Create("A")->transform();
    a->SetPosition(Vector3(7, 5, 0));
    auto* b = GameObject::Create("B")->transform();
    b->SetPosition(Vector3(1, 0, 0));

    // Keeping world values rewrites the local ones: (7 - 5) / 2 = 1 for x, and a scale of 1 / 2 =
    // 0.5.
    a->SetParent(parent, true);
    ExpectNear(a->position(), Vector3(7, 5, 0));
    ExpectNear(a->localPosition(), Vector3(1, 0, 0));
    ExpectNear(a->localScale(), Vector3(0.5f, 1, 1));

    // Keeping local values moves the object: 1 * 2 + 5 = 7 for x, and 5 for y.
    b->SetParent(parent, false);
    ExpectNear(b->localPosition(), Vector3(1, 0, 0));
    ExpectNear(b->position(), Vector3(7, 5, 0));

    a->SetParent(nullptr);
    ExpectNear(a->position(), Vector3(7, 5, 0));
    EXPECT_EQ(a->gameObject()->scene(), engine::SceneManager::GetActiveScene());
}

TEST_F(TransformTest, SiblingOrderAndCycleRefusal) {
    auto* root = GameObject::Create("Root")->transform();
    auto* a = GameObject::Create("A", root)->transform();
    auto* b = GameObject::Create("B", root)->transform();
    auto* c = GameObject::Create("C", root)->transform();
    // A, B, C becomes C, A, B. The index 99 is past the end and is taken as the last place, which
    // gives C, B, A.
    c->SetAsFirstSibling();
    a->SetSiblingIndex(99);
    std::vector<std::string> names;
    for (int i = 0; i < root->childCount(); ++i) names.push_back(root->GetChild(i)->gameObject()->name());
    EXPECT_THAT(names, ::testing::ElementsAre("C", "B", "A"));
    EXPECT_EQ(b->GetSiblingIndex(), 1);

    // Accepting this would make a loop, since A is already a child of Root.
    root->SetParent(a);
    EXPECT_EQ(root->parent(), nullptr) << "a parent inside the object's own subtree is refused";
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "own hierarchy"));

    auto* other = GameObject::Create("Other")->transform();
    EXPECT_EQ(other->GetSiblingIndex(), 1) << "roots are ordered within their scene";
    other->SetAsFirstSibling();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetRootGameObjects().front()->name(), "Other");
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    auto* off = GameObject::Create("Off");
    off->SetActive(false);
    auto* go = GameObject::Create("Go");
    go->transform()->SetParent(off->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    // Go's own flag was never turned off, so leaving the inactive parent is enough to make it
    // active again.
    go->transform()->SetParent(nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
}

}  // namespace
