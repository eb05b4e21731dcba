#include "app/qa/Demo/TBNativeUtilityDemo.h"

#include <gtest/gtest.h>

#include "app/qa/Demo/TBSortingProxyExample.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::QA {
namespace {

// The action sheet's options come from its count field; anything but a whole number of at least
// 0 gives none. Its answer names the option, a negative index the cancel.
TEST(NativeUtilityDemoTest, TheCountMakesTheOptionsAndEachAnswerIsNamed) {
    const struct {
        const char* count;
        std::vector<std::string> options;
    } cases[] = {{"3", {"Option 0", "Option 1", "Option 2"}}, {"0", {}}, {"-1", {}}, {"2x", {}}, {"", {}}, {"1", {"Option 0"}}};
    for (const auto& c : cases) EXPECT_EQ(TBNativeUtilityDemo::Options(c.count), c.options) << c.count;
    const auto options = TBNativeUtilityDemo::Options("2");
    EXPECT_EQ(TBNativeUtilityDemo::ActionSheetAnswer(1, options), "User selected: Option 1");
    EXPECT_EQ(TBNativeUtilityDemo::ActionSheetAnswer(-1, options), "User cancelled");
    EXPECT_EQ(TBNativeUtilityDemo::PopupAnswer(1), "User Accepted");
    EXPECT_EQ(TBNativeUtilityDemo::PopupAnswer(0), "User Cancelled");
}

class SortingProxyExampleTest : public engine::testing::EngineTest {};

// The proxy answers with its sprite's drawing order, and with 0 and 0 without a sprite.
TEST_F(SortingProxyExampleTest, AnswersWithItsSpritesDrawingOrder) {
    auto* object = engine::GameObject::Create("Square");
    auto* proxy = object->AddComponent<TBSortingProxyExample>();
    EXPECT_EQ(proxy->GetSortingLayerValue(), 0);
    EXPECT_EQ(proxy->GetOrderInLayer(), 0);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingOrder(7);
    proxy->spriteRenderer = sprite;
    EXPECT_EQ(proxy->GetOrderInLayer(), 7);
    EXPECT_EQ(proxy->GetSortingLayerValue(), engine::SortingLayer::GetLayerValueFromID(sprite->sortingLayerID()));
}

}  // namespace
}  // namespace TB::QL::QA
