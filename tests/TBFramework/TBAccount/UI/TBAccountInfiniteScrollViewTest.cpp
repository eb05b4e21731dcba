/*
 * Checks a looping list that moves items by the loop's length when the content is scrolled far
 * enough. The scroll view and its items are built first and the list component is added last;
 * Initialize then gathers the items, and OnScroll is called directly after the content has been
 * moved by hand.
 */
#include "TBFramework/TBAccount/UI/TBAccountInfiniteScrollView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Account::UI {
namespace {

class TBAccountInfiniteScrollViewTest : public engine::testing::EngineTest {
protected:
    // A vertical list of ten items 100 apart, held in a content whose origin is the view's.
    void SetUp() override {
        EngineTest::SetUp();
        engine::ui::UINode canvas = engine::ui::UIBuilder::CreateCanvas("Panel");
        engine::ui::UINode view = canvas.Child("List").Size({400.0f, 400.0f});
        scroll = view.Add<engine::ui::ScrollRect>();
        engine::ui::UINode content = view.Child("Content").Size({400.0f, 0.0f});
        scroll->SetContent(content.rectTransform());
        scroll->SetHorizontal(false);
        contentRect = content.rectTransform();
        for (int i = 0; i < 10; ++i) {
            engine::ui::UINode item = content.Child("Item" + std::to_string(i)).Size({400.0f, 90.0f});
            // Items run downwards with negative y, so item 9 stands at -900 and the whole loop is
            // 10 × 100 = 1000 long.
            item.Position({0.0f, -100.0f * static_cast<float>(i)});
        }
        list = view.Add<TBAccountInfiniteScrollView>();
    }
    engine::ui::ScrollRect* scroll = nullptr;
    engine::RectTransform* contentRect = nullptr;
    TBAccountInfiniteScrollView* list = nullptr;
};

TEST_F(TBAccountInfiniteScrollViewTest, AnItemFarAboveTheViewJumpsToTheFarEndOfTheLoop) {
    list->Initialize();
    ASSERT_EQ(list->Items().size(), 10u);
    EXPECT_EQ(scroll->movementType(), engine::ui::ScrollRect::MovementType::Unrestricted);
    // Item 0 stands 650 above the view's origin: past half the loop (500) and the threshold (100).
    contentRect->SetAnchoredPosition({0.0f, 650.0f});
    // Item 0 is at 650, beyond 500 + 100 = 600, so it moves from 0 to -1000; item 1 is at 650 -
    // 100 = 550 and stays.
    list->OnScroll({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(list->Items()[0]->anchoredPosition().y, -1000.0f);
    EXPECT_FLOAT_EQ(list->Items()[1]->anchoredPosition().y, -100.0f) << "550 above is within the threshold";
    EXPECT_EQ(contentRect->GetChild(0)->gameObject()->name(), "Item9") << "the last child became the first";

    // Scrolled the other way, an item far below the view comes back up.
    contentRect->SetAnchoredPosition({0.0f, -200.0f});
    // Item 4 lies at -400 in the content, which is -600 with the content at -200; moved up by
    // 1000, its own position becomes 600.
    list->OnScroll({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(list->Items()[4]->anchoredPosition().y, 600.0f) << "it was 600 below the view: up by the loop";
}

TEST_F(TBAccountInfiniteScrollViewTest, WithoutAScrollViewItSaysSoAndDoesNothing) {
    // The object has no ScrollRect, so Initialize logs the error and gathers no items, and the
    // OnScroll that follows must cope with both missing.
    auto* lone = engine::GameObject::CreateUI("Lone")->AddComponent<TBAccountInfiniteScrollView>();
    lone->Initialize();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Infinite Scroll => No ScrollRect component found"));
    lone->OnScroll({0.0f, 0.0f});
    EXPECT_TRUE(lone->Items().empty());
}

}  // namespace
}  // namespace TB::Account::UI
