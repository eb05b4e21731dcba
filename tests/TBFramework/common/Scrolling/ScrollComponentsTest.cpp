#include <gtest/gtest.h>

#include "TBFramework/common/Scrolling/ScrollRectSliderConnecter.h"
#include "TBFramework/common/Scrolling/TBInfiniteScrollPositioner.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"

namespace TBCommon {
namespace {

using engine::ui::UINode;

class ScrollComponentsTest : public engine::testing::EngineTest {};

TEST_F(ScrollComponentsTest, ASliderFollowsTheScrollAreaReversedWithoutEchoingBack) {
    UINode canvas = engine::ui::UIBuilder::CreateCanvas("Canvas", nullptr, nullptr, {}, 0.0f);
    auto* scroll = canvas.Child("Scroll").Size({100, 100}).AddScrollView({100, 400});
    scroll->SetVertical(true);
    auto* slider = canvas.Child("Slider").Size({20, 100}).AddSlider();
    int sliderChanges = 0;
    slider->onValueChanged().AddListener([&](float) { ++sliderChanges; });
    auto* connecter = canvas.gameObject()->AddComponent<ScrollRectSliderConnecter>();
    connecter->ScrollView = scroll;
    connecter->ScrollSlider = slider;
    connecter->ScrollDirection = ScrollRectSliderConnecter::Direction::Vertical;
    connecter->Reverse = true;
    Step();
    scroll->onValueChanged().Invoke({0.3f, 0.8f});
    EXPECT_NEAR(slider->value(), 0.2f, 1e-5f);
    EXPECT_EQ(sliderChanges, 0) << "set without telling the slider's listeners";

    slider->SetValue(0.75f);
    Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-3f);
}

TEST_F(ScrollComponentsTest, AnEndlessScrollAreaWithOneItemStaysLocked) {
    UINode canvas = engine::ui::UIBuilder::CreateCanvas("Canvas", nullptr, nullptr, {}, 0.0f);
    UINode node = canvas.Child("Scroll").Size({100, 100});
    auto* scroll = node.AddScrollView({400, 100});
    UINode(scroll->content()->gameObject()).Child("Only").Size({100, 100});
    auto* positioner = node.Add<TBInfiniteScrollPositioner>();
    positioner->Initialize();
    EXPECT_EQ(log().Count(engine::LogType::Log, "Only one element found. Scroll will get locked"), 1);
    EXPECT_TRUE(positioner->Items().empty()) << "nothing subscribed or collected";

    auto* bare = engine::GameObject::CreateUI("Bare")->AddComponent<TBInfiniteScrollPositioner>();
    bare->Initialize();
    EXPECT_EQ(log().Count(engine::LogType::Error, "Infinite Scroll => No ScrollRect component found"), 1);
}

}  // namespace
}  // namespace TBCommon
