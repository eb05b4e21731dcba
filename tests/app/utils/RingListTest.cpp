#include "app/utils/RingList.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL {
namespace {

using engine::Vector2;
using engine::ui::UINode;

// A vertical list 100 high with cells 200 × 50, one per row, bound to `count` data items. Three
// views fill it with one to spare, as owners size their lists.
class RingListTest : public engine::testing::EngineTest {
protected:
    void Build(int views, int count, int start = 0) {
        UINode canvas = engine::ui::UIBuilder::CreateCanvas("Canvas", nullptr, nullptr, {}, 0.0f);
        UINode scrollNode = canvas.Child("Scroll").Size({200, 100});
        scroll = scrollNode.AddScrollView({200, 0});
        scroll->SetVertical(true);
        auto* grid = scroll->content()->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
        grid->SetCellSize({200, 50});
        grid->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(1);
        list = scrollNode.Add<RingList>();
        list->ScrollView = scroll;
        list->ContentRect = scroll->content();
        list->LayoutGroup = grid;
        UINode templateNode = UINode(scroll->content()->gameObject()).Child("Item").Size({200, 50});
        auto* item = templateNode.AddImage();
        list->InitializeItemList(item, views, true, [](engine::Transform* parent) {
            UINode copy = UINode(parent->gameObject()).Child("Item").Size({200, 50});
            copy.AddImage();
            return copy.gameObject();
        });
        list->SetupRingList(count, [this](int index, engine::ui::MaskableGraphic* view) { shown[view] = index; }, start);
    }

    // The data index each view shows, in list order.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (auto* view : list->ItemList) out.push_back(view->gameObject()->activeSelf() ? shown.at(view) : -1);
        return out;
    }

    void ScrollTo(float y) {
        scroll->content()->SetAnchoredPosition({scroll->content()->anchoredPosition().x, y});
        Step();
        Step();
    }

    engine::ui::ScrollRect* scroll = nullptr;
    RingList* list = nullptr;
    std::map<engine::ui::MaskableGraphic*, int> shown;
};

TEST_F(RingListTest, ASetupBeforeTheLayoutIsAppliedOnceThePositionsAreRecorded) {
    Build(3, 20);
    EXPECT_FALSE(list->positionsRecorded());
    RunFor(0.1f);
    ASSERT_TRUE(list->positionsRecorded());
    EXPECT_EQ(log().Count(engine::LogType::Log, "RingList: scrollview Initialized"), 1);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(list->recycling());
}

// Hidden while it waits for the layout (an owner hides its list while it rebuilds the data), the
// list records its positions once it is shown again.
TEST_F(RingListTest, AListHiddenBeforeItsPositionsAreRecordedRecordsThemWhenShown) {
    Build(3, 20);
    list->gameObject()->SetActive(false);
    RunFor(0.1f);
    list->gameObject()->SetActive(true);
    RunFor(0.1f);
    ASSERT_TRUE(list->positionsRecorded());
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
}

TEST_F(RingListTest, ViewsCulledOnOneSideComeBackOnTheOtherBoundToTheNextItem) {
    Build(3, 20);
    RunFor(0.1f);
    const float origin = scroll->content()->anchoredPosition().y;
    ScrollTo(origin + 60);  // the first view has left above the top
    EXPECT_EQ(list->firstDataIndex(), 1);
    EXPECT_EQ(list->lastDataIndex(), 3);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3}));
    for (float y = origin + 60; y <= origin + 160; y += 20) ScrollTo(y);
    EXPECT_EQ(list->firstDataIndex(), 3);
    EXPECT_EQ(Shown(), (std::vector<int>{3, 4, 5}));

    // Scrolling back, as a finger does, a little every frame (a jump would leave every view
    // culled at once, which tells nothing about the direction).
    for (float y = origin + 160; y >= origin; y -= 20) ScrollTo(y);
    EXPECT_EQ(list->firstDataIndex(), 0) << "scrolling back recycles the other way";
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    for (float y = origin; y >= origin - 100; y -= 20) ScrollTo(y);
    EXPECT_EQ(list->firstDataIndex(), 0) << "never before the first item";

    const RingList::RingListPosition saved = list->CurrentPosition();
    EXPECT_EQ(saved.DataIndex, 0);
    ASSERT_TRUE(saved.ContentPosition.has_value());
}

TEST_F(RingListTest, AStartBeyondTheEndStartsWhereTheLastViewsFitAndFocusesTheItem) {
    Build(3, 20, 18);
    RunFor(0.1f);
    EXPECT_EQ(list->firstDataIndex(), 17);
    EXPECT_EQ(Shown(), (std::vector<int>{17, 18, 19}));
    // The content's end meets the viewport's: 20 × 50 less the 100 shown.
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 900.0f, 1e-3f);
    EXPECT_NEAR(scroll->content()->rect().height, 1000.0f, 1e-3f);
}

TEST_F(RingListTest, AShortListRecyclesNothingAndHidesTheSpareViews) {
    Build(3, 2);
    RunFor(0.1f);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, -1}));
    EXPECT_FALSE(list->recycling());
}

}  // namespace
}  // namespace TB::QL
