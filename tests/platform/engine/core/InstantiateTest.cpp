/*
 * Builds small object trees, copies them with engine::Instantiate and compares each copy with its
 * source. A component can be copied in two ways here: Probe overrides CloneInto by hand, while
 * Walker and Runner list their fields in a macro. Both kinds note in Awake what they held at that
 * moment, which shows whether settings arrive before the copy wakes. References to objects inside
 * the copied tree must end up at the copies, and references to objects outside it must stay as
 * they are. A component type that offers neither way is left out with a warning, and the rest of
 * the tree is still copied.
 */
#include "engine/core/Instantiate.h"

#include <gmock/gmock.h>

#include "engine/core/Fields.h"
#include "engine/core/RectTransform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Color.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/testing/EngineTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Records what it held when it woke: a copy must hold its settings by then.
class Probe : public engine::Behaviour {
public:
    int setting = 0;
    // Stays -1 until Awake runs. With a setting of 42, a copy that woke too early would show 0
    // here.
    int seenAtAwake = -1;
    engine::Component* CloneInto(GameObject& copy) const override {
        // The clone must not wake during this call: its setting is filled in on the next line, and
        // the test expects Awake to see it.
        auto* clone = copy.AddComponent<Probe>();
        clone->setting = setting;
        return clone;
    }

protected:
    void Awake() override { seenAtAwake = setting; }
};

// Has neither a CloneInto override nor a field list, so there is nothing to copy it by.
class Uncopyable : public engine::Component {};

struct Waypoint {
    engine::Vector3 at;
    engine::Ref<engine::GameObject> marker;
};
// Opens both members to the field copying, so a marker that sits inside a record inside a vector
// is redirected like a direct reference.
ENGINE_JSON_RECORD(Waypoint, at, marker)

// Every kind of field, private ones among them, copied by its declaration alone.
class Walker : public engine::Behaviour {
public:
    int steps = 0;
    std::string label;
    std::vector<Waypoint> path;
    engine::Transform* home = nullptr;
    engine::Ref<Walker> partner;
    std::optional<float> speed;
    int seenAtAwake = -1;

    engine::Color tint() const { return _tint; }
    void SetTint(engine::Color tint) { _tint = tint; }

protected:
    void Awake() override { seenAtAwake = steps; }

private:
    engine::Color _tint;
    // A new field has to be added here to reach the copies. seenAtAwake is not listed, so a copy's
    // value can only come from its own Awake.
    ENGINE_FIELDS(steps, label, path, home, partner, speed, _tint)
};

// A subclass with fields of its own after its base's, and one that declared none.
class Runner : public Walker {
public:
    bool sprinting = false;

private:
    // Names the base so that Walker's fields are copied along with sprinting; the test checks this
    // through the runner's steps.
    ENGINE_DERIVED_FIELDS(Walker, sprinting)
};
// Inheriting Walker's list is not enough, even with no fields to add: the copy gets no Stroller,
// and the warning names this type.
class Stroller : public Walker {};

class InstantiateTest : public engine::testing::EngineTest {};

// One skin has its root bone inside the tree and the other has it outside, so a single copy checks
// both halves of the reference rule.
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
    // Outside is not below root, so it gets no copy and this reference must come through
    // unchanged.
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
    // Children keep their order: Bone was added first and is child 0, Hidden is child 1.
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
    // Handing in a component gives back the component of the same type on the new copy, not the
    // object.
    EXPECT_EQ(engine::Instantiate(probe)->setting, 42);
}

TEST_F(InstantiateTest, UnderAParentKeepsTheLocalPoseOrWithWorldPositionStaysTheWorldOne) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    auto* original = GameObject::Create("Original");
    original->transform()->SetPosition({1, 0, 0});
    // The local position (1, 0, 0) is kept, so under a parent at x = 10 the copy lands at 10 + 1 =
    // 11.
    EXPECT_EQ(engine::Instantiate(original, parent->transform())->transform()->position(), Vector3(11, 0, 0));
    // With the last argument true the world position wins: x stays 1, which under this parent
    // means a local x of -9.
    EXPECT_EQ(engine::Instantiate(original, parent->transform(), true)->transform()->position(), Vector3(1, 0, 0));
}

// Walker and Runner refer to each other, so whichever is copied first points at a component whose
// copy does not exist yet. References can only be settled once both copies are there.
TEST_F(InstantiateTest, CopiesEveryDeclaredFieldAndPointsItsReferencesIntoTheCopy) {
    auto* outside = GameObject::Create("Outside");
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->transform());
    auto* walker = root->AddComponent<Walker>();
    walker->steps = 12;
    walker->label = "走";
    // The first marker lies in the tree and must become the child's copy; the second lies outside
    // and must stay.
    walker->path = {{{1, 2, 3}, child}, {{4, 5, 6}, outside}};
    walker->home = child->transform();
    walker->speed = 2.5f;
    walker->SetTint({0.1f, 0.2f, 0.3f, 0.4f});
    auto* runner = child->AddComponent<Runner>();
    runner->sprinting = true;
    runner->steps = 3;
    runner->partner = walker;
    // The enabled state is not in any field list here, so it has to be carried over separately
    // from the declared fields.
    runner->SetEnabled(false);
    walker->partner = runner;
    child->AddComponent<Stroller>();

    GameObject* copy = engine::Instantiate(root);
    auto* walkerCopy = copy->GetComponent<Walker>();
    auto* childCopy = copy->transform()->GetChild(0)->gameObject();
    auto* runnerCopy = childCopy->GetComponent<Runner>();
    ASSERT_NE(walkerCopy, nullptr);
    ASSERT_NE(runnerCopy, nullptr);
    EXPECT_EQ(walkerCopy->seenAtAwake, 12);
    EXPECT_EQ(walkerCopy->label, "走");
    ASSERT_EQ(walkerCopy->path.size(), 2u);
    EXPECT_EQ(walkerCopy->path[0].at, Vector3(1, 2, 3));
    EXPECT_EQ(walkerCopy->path[0].marker.get(), childCopy);
    EXPECT_EQ(walkerCopy->path[1].marker.get(), outside);
    EXPECT_EQ(walkerCopy->home, childCopy->transform());
    EXPECT_EQ(walkerCopy->speed, 2.5f);
    EXPECT_EQ(walkerCopy->tint(), engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(walkerCopy->partner.get(), runnerCopy);
    EXPECT_TRUE(runnerCopy->sprinting);
    EXPECT_FALSE(runnerCopy->enabled());
    EXPECT_TRUE(walkerCopy->enabled());
    EXPECT_EQ(runnerCopy->steps, 3);
    EXPECT_EQ(runnerCopy->partner.get(), walkerCopy);
    EXPECT_EQ(childCopy->GetComponent<Stroller>(), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "Stroller cannot be copied"), 1);
}

TEST_F(InstantiateTest, AUiTreeIsCopiedWithItsRectTransforms) {
    auto* canvas = GameObject::CreateUI("Canvas");
    engine::RectTransform::Ensure(canvas)->SetSizeDelta({800, 600});
    auto* panel = GameObject::CreateUI("Panel", canvas->transform());
    auto* rect = engine::RectTransform::Ensure(panel);
    rect->SetAnchors({0, 0}, {1, 0.5f});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({-20, 10});
    rect->SetAnchoredPosition({5, -7});
    auto* button = GameObject::CreateUI("Button", panel->transform());
    engine::RectTransform::Ensure(button)->SetSizeDelta({120, 40});

    // The copy goes under the same canvas as the original, so with equal settings the computed
    // rect must have the same size as well.
    GameObject* copy = engine::Instantiate(panel, canvas->transform());
    const auto* copied = engine::RectTransform::Cast(copy->transform());
    // Fails if the copy was built with a plain Transform, which has no anchors or pivot to hold.
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(copied->anchorMax(), engine::Vector2(1, 0.5f));
    EXPECT_EQ(copied->pivot(), engine::Vector2(0, 1));
    EXPECT_EQ(copied->sizeDelta(), engine::Vector2(-20, 10));
    EXPECT_EQ(copied->anchoredPosition(), engine::Vector2(5, -7));
    EXPECT_EQ(copied->rect().size(), rect->rect().size());
    const auto* buttonCopy = engine::RectTransform::Cast(copy->transform()->GetChild(0));
    ASSERT_NE(buttonCopy, nullptr);
    EXPECT_EQ(buttonCopy->sizeDelta(), engine::Vector2(120, 40));
}

TEST_F(InstantiateTest, LeavesOutWhatCannotBeCopiedWithOneWarningPerTypeAndRefusesNothing) {
    auto* original = GameObject::Create("Original");
    original->AddComponent<Uncopyable>();
    original->AddComponent<engine::MeshRenderer>();
    auto* first = engine::Instantiate(original);
    // A second copy of the same object must not warn again: the count below stays at 1 after two
    // calls.
    engine::Instantiate(original);
    EXPECT_EQ(first->GetComponent<Uncopyable>(), nullptr);
    EXPECT_NE(first->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "Uncopyable cannot be copied"), 1);

    // The cast gives the null a type, as a bare nullptr does not say whether an object or a
    // component is meant. The answer is null plus a logged error.
    EXPECT_EQ(engine::Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Instantiate: the object to copy is missing."));
}

}  // namespace
