#include "engine/core/Instantiate.h"

#include <gmock/gmock.h>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/testing/EngineTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Records what it held when it woke: a copy must hold its settings by then.
class Probe : public engine::Behaviour {
public:
    int setting = 0;
    int seenAtAwake = -1;
    engine::Component* CloneInto(GameObject& copy) const override {
        auto* clone = copy.AddComponent<Probe>();
        clone->setting = setting;
        return clone;
    }

protected:
    void Awake() override { seenAtAwake = setting; }
};

class Uncopyable : public engine::Component {};

class InstantiateTest : public engine::testing::EngineTest {};

TEST_F(InstantiateTest, CopiesTheTreeWithItsComponentsAndPointsInnerReferencesAtTheCopies) {
    auto* outside = GameObject::Create("Outside");
    auto* root = GameObject::Create("Model");
    root->transform()->SetPosition({1, 2, 3});
    root->SetLayer(5);
    root->SetTag("Player");
    auto* bone = GameObject::Create("Bone", root->transform());
    bone->transform()->SetLocalPosition({0, 1, 0});
    auto* hidden = GameObject::Create("Hidden", root->transform());
    hidden->SetActive(false);
    auto* skin = root->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetRootBone(bone->transform());
    skin->SetSortingOrder(7);
    auto* outerSkin = bone->AddComponent<engine::SkinnedMeshRenderer>();
    outerSkin->SetRootBone(outside->transform());
    auto* probe = root->AddComponent<Probe>();
    probe->setting = 42;

    GameObject* copy = engine::Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Model(Clone)");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
    ASSERT_EQ(copy->transform()->childCount(), 2);
    auto* boneCopy = copy->transform()->GetChild(0);
    EXPECT_EQ(boneCopy->gameObject()->name(), "Bone");
    EXPECT_EQ(boneCopy->localPosition(), Vector3(0, 1, 0));
    EXPECT_FALSE(copy->transform()->GetChild(1)->gameObject()->activeSelf());

    auto* skinCopy = copy->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(skinCopy, nullptr);
    EXPECT_EQ(skinCopy->sortingOrder(), 7);
    EXPECT_EQ(skinCopy->rootBone(), boneCopy);
    EXPECT_EQ(boneCopy->GetComponent<engine::SkinnedMeshRenderer>()->rootBone(), outside->transform());
    auto* probeCopy = copy->GetComponent<Probe>();
    ASSERT_NE(probeCopy, nullptr);
    EXPECT_EQ(probeCopy->seenAtAwake, 42);
    EXPECT_EQ(engine::Instantiate(probe)->setting, 42);
}

TEST_F(InstantiateTest, UnderAParentKeepsTheLocalPoseOrWithWorldPositionStaysTheWorldOne) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    auto* original = GameObject::Create("Original");
    original->transform()->SetPosition({1, 0, 0});
    EXPECT_EQ(engine::Instantiate(original, parent->transform())->transform()->position(), Vector3(11, 0, 0));
    EXPECT_EQ(engine::Instantiate(original, parent->transform(), true)->transform()->position(), Vector3(1, 0, 0));
}

TEST_F(InstantiateTest, LeavesOutWhatCannotBeCopiedWithOneWarningPerTypeAndRefusesNothing) {
    auto* original = GameObject::Create("Original");
    original->AddComponent<Uncopyable>();
    original->AddComponent<engine::MeshRenderer>();
    auto* first = engine::Instantiate(original);
    engine::Instantiate(original);
    EXPECT_EQ(first->GetComponent<Uncopyable>(), nullptr);
    EXPECT_NE(first->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "Uncopyable cannot be copied"), 1);

    EXPECT_EQ(engine::Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Instantiate: the object to copy is missing."));
}

}  // namespace
