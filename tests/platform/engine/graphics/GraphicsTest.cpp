/*
 * Drives sorting layers, renderer bounds and quality levels through their public calls and checks
 * what reads back. The layer list and the quality level are set through static calls, while the
 * sorting group and the renderer are components added to freshly created GameObjects. Out-of-range
 * input is part of each settings test: unknown ids, too large an order, a level that does not
 * exist.
 */
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/testing/EngineTest.h"

using engine::GameObject;
using engine::SortingLayer;
using engine::Vector3;

namespace {

class GraphicsTest : public engine::testing::EngineTest {};

TEST_F(GraphicsTest, SortingLayerValuesCountFromDefaultAndUnknownLayersReadAsDefault) {
    // A layer's value is its distance from Default, not its index: Default is at 1 here, so
    // Background gives 0 - 1 = -1 and UI 3 - 1 = 2.
    SortingLayer::SetLayers({"Background", "Default", "Characters", "UI"});
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Background"), -1);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("UI"), 2);
    const int characters = SortingLayer::NameToID("Characters");
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(characters), 1);
    EXPECT_EQ(SortingLayer::IDToName(characters), "Characters");
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(999), 0);
    EXPECT_EQ(SortingLayer::NameToID("Nowhere"), 0);

    SortingLayer::SetLayers({"Characters"});  // Default comes first; a name keeps its id
    EXPECT_EQ(SortingLayer::NameToID("Characters"), characters);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(characters), 1);

    auto* group = GameObject::Create("Group")->AddComponent<engine::SortingGroup>();
    group->SetSortingLayerName("Characters");
    // The order is clamped to the signed 16-bit maximum rather than wrapped.
    group->SetSortingOrder(100000);
    EXPECT_EQ(group->sortingLayerID(), characters);
    EXPECT_EQ(group->sortingOrder(), 32767);
}

TEST_F(GraphicsTest, RendererBoundsFollowTheTransformIntoTheWorld) {
    auto* go = GameObject::Create("Wheel");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    // The scale turns the local size (0.5, 1) into (1, 2), and the quarter turn about z swaps the
    // axes, so the world box measures (2, 1).
    renderer->SetLocalBounds(engine::Bounds({0, 0, 0}, {0.5f, 1.0f, 0.0f}));
    go->transform()->SetPosition({2, 0, 0});
    go->transform()->SetLocalScale({2, 2, 2});
    go->transform()->SetLocalEulerAngles({0, 0, 90});
    const auto bounds = renderer->bounds();
    EXPECT_EQ(bounds.center, Vector3(2, 0, 0));
    EXPECT_NEAR(bounds.size().x, 2.0f, 1e-5f);
    EXPECT_NEAR(bounds.size().y, 1.0f, 1e-5f);
}

TEST_F(GraphicsTest, QualityLevelsTakeOnlyLevelsThatExist) {
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    engine::QualitySettings::SetQualityLevel(1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    engine::QualitySettings::SetQualityLevel(5);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "QualitySettings: there is no quality level 5."));
}

}  // namespace
