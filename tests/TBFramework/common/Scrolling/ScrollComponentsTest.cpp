/*
 * Checks the scroll helpers on small canvases built in code: a slider tied to a scroll area, an
 * endless scroll area with a single item, and a container dragged by a simulated finger. The first
 * two tests add the components themselves and read back positions and logged messages. The drag
 * tests share a fixture whose MakeView builds the view and keeps the moving strip in content, so
 * it has to run before content is read. Pointer calls then go in the order Press, Move, Release,
 * and further frames let the strip coast.
 */
#include <gtest/gtest.h>

#include "TBFramework/common/Scrolling/ScrollRectSliderConnecter.h"
#include "TBFramework/common/Scrolling/TBInfiniteScrollPositioner.h"
#include "TBFramework/common/Scrolling/UIScrollView.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "platform/engine/ui/UITest.h"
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
    // Only the vertical part counts here: with Reverse set, 0.8 becomes 1 - 0.8 = 0.2 on the
    // slider, and the 0.3 is ignored.
    scroll->onValueChanged().Invoke({0.3f, 0.8f});
    EXPECT_NEAR(slider->value(), 0.2f, 1e-5f);
    EXPECT_EQ(sliderChanges, 0) << "set without telling the slider's listeners";

    // The way back is mirrored too: 1 - 0.75 = 0.25 for the scroll area.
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

    // Without a scroll view on the object, Initialize logs an error and returns normally.
    auto* bare = engine::GameObject::CreateUI("Bare")->AddComponent<TBInfiniteScrollPositioner>();
    bare->Initialize();
    EXPECT_EQ(log().Count(engine::LogType::Error, "Infinite Scroll => No ScrollRect component found"), 1);
}

class UIScrollViewTest : public engine::ui::test::UITest {
protected:
    // A 400 x 200 viewport at the screen's centre holding a 1200 wide strip, on a canvas that
    // scales with the screen (1920 x 1080, as the screen is) by `match`.
    UIScrollView* MakeView(float match) {
        // The reference size equals the screen size, so canvas units and screen pixels match and
        // pointer distances can be compared directly with anchored positions.
        UINode canvas = engine::ui::UIBuilder::CreateCanvas("Canvas", nullptr, nullptr, {1920, 1080}, match);
        UINode view = Place(canvas.Child("Viewport"), {960, 540}, {400, 200});
        view.AddImage();
        content = view.Child("Content").Size({1200, 200}).rectTransform();
        auto* scroll = view.Add<UIScrollView>();
        // Both references are set by hand before the first frame runs; scroller() is expected to
        // exist once the Step below is over.
        scroll->_viewport = view.rectTransform();
        scroll->_container = content;
        Step();
        return scroll;
    }

    // Set by MakeView and null until then.
    engine::RectTransform* content = nullptr;
};

// The strip follows the finger sideways from where the drag began, coasts on after the finger
// lifts and comes to rest with its edges still outside the viewport.
TEST_F(UIScrollViewTest, TheContainerFollowsOneFingerSidewaysAndCoastsToRestInsideItsBounds) {
    auto* scroll = MakeView(1.0f);
    ASSERT_NE(scroll->scroller(), nullptr);
    Press({960, 540});
    Move({1000, 560});  // the drag begins here
    EXPECT_TRUE(scroll->dragging());
    // Movement counts from x = 1000, where the drag began, not from the press at 960: 1100 - 1000
    // = 100, while the press would give 140.
    Move({1100, 600});
    EXPECT_NEAR(content->anchoredPosition().x, 100, 1e-3f);
    EXPECT_EQ(content->anchoredPosition().y, 0.0f) << "sideways only";
    Release();
    EXPECT_FALSE(scroll->dragging());
    const float released = content->anchoredPosition().x;
    RunFor(10.0f);
    const float rest = content->anchoredPosition().x;
    EXPECT_GT(rest, released) << "it coasts on in the direction of the drag";
    // The 1200 wide strip is centred on a 400 wide viewport and overhangs it by (1200 - 400) / 2 =
    // 400 on both sides, so at x = 400 its left edge would just touch the viewport's.
    EXPECT_LE(rest, 400.0f + 1e-3f) << "and stops with its left edge still left of the viewport";
    Step();
    EXPECT_EQ(content->anchoredPosition().x, rest);
    EXPECT_EQ(log().Count(engine::LogType::Error, ""), 0) << log().Dump();
}

TEST_F(UIScrollViewTest, ACanvasThatMatchesNeitherWidthNorHeightIsRefused) {
    // With a match between 0 and 1, a drag that would otherwise move the strip by 100 leaves it at
    // 0, and the whole gesture logs the error only once.
    MakeView(0.5f);
    Press({960, 540});
    Move({1000, 540});
    Move({1100, 540});
    Release();
    EXPECT_EQ(content->anchoredPosition().x, 0.0f) << "without scaling factors the strip stays";
    EXPECT_EQ(log().Count(engine::LogType::Error, "ScrollView only support canvas scaler with Scale With Screen Size option "
                                                  "and matchWidthOrHeight set to 0 or 1."),
              1);
}

}  // namespace
}  // namespace TBCommon
