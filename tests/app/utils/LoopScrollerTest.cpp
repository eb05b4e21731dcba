/*
 * Lays five objects in a looping row and checks where they stand after the setup and after one
 * scroll. Positions are read from the transforms, while a warp listener counts the events and
 * collects each object's WarpCount.
 */
#include "app/utils/LoopScroller.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Utils {
namespace {

class LoopScrollerTest : public engine::testing::EngineTest {};

TEST_F(LoopScrollerTest, ObjectsWrapAroundTheRowAndSayWhoWarped) {
    auto* scroller = engine::GameObject::Create("row")->AddComponent<LoopScroller>();
    std::vector<engine::Transform*> objects;
    for (int i = 0; i < 5; ++i) objects.push_back(engine::GameObject::Create("o", scroller->transform())->transform());
    int warps = 0;
    std::vector<int> counts;
    // Listens before the objects are handed over, since SetScrollObjects already warps some of
    // them.
    scroller->OnObjectWarp.Add([&](const std::vector<LoopScroller::Data>& data) {
        ++warps;
        for (const auto& d : data) counts.push_back(d.WarpCount);
    });
    scroller->SetScrollObjects(objects, 1.0f, true);
    // The two that stood past the right end went one row back: 3 to -2 and 4 to -1.
    const float expected[] = {0, 1, 2, -2, -1};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(objects[static_cast<size_t>(i)]->localPosition().x, expected[i], 1e-4f) << i;
    // Both objects that moved are reported in a single event.
    EXPECT_EQ(warps, 1);
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 1), 2) << "two objects went one row back";

    // Object 3 goes from -2 to -3, past the left end, and gains the row's length of 5 to stand at
    // 2.
    scroller->Scroll(-1.0f);
    EXPECT_NEAR(objects[3]->localPosition().x, 2.0f, 1e-4f) << "the leftmost came round to the right";
    EXPECT_EQ(warps, 2);
    EXPECT_EQ(LoopScroller::CalculateObjectCount(2, 7), 5);
}

}  // namespace
}  // namespace TB::QL::Utils
