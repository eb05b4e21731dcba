/*
 * Checks where layout groups, grids and size fitters put their children, by comparing measured
 * rects with hand-computed numbers. A test builds a group of known size, adds children with
 * preferred sizes, runs a frame with Step so that the layout pass happens, and measures the
 * result. Later changes to a group need another Step before they show, unless a rebuild is forced.
 * Vertical offsets are negative, because they are measured downwards from the parent's top-left
 * corner.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "UITest.h"

namespace engine::ui::test {
namespace {

class LayoutTest : public UITest {
protected:
    // A group's rect of this size under a fresh canvas.
    UINode Group(Vector2 size) {
        canvas_ = Canvas();
        // With the pivot in the top-left corner, a fitter that resizes the group leaves that
        // corner in place.
        return canvas_.Child("Group").Pivot({0, 1}).Size(size);
    }
    static UINode Item(UINode group, const std::string& name, float preferredWidth, float preferredHeight = -1) {
        // The item's own 30 x 30 differs from its preferred size, so a result shows which of the
        // two the group used.
        UINode item = group.Child(name).Size({30, 30});
        auto* element = item.Add<LayoutElement>();
        element->SetPreferredWidth(preferredWidth);
        element->SetPreferredHeight(preferredHeight);
        return item;
    }
    // The child's rect from its parent's top-left corner: left, top (down is negative), width, height.
    static Rect Placed(UINode item) {
        RectTransform* rect = item.rectTransform();
        // Corners run bottom-left, top-left, top-right, bottom-right. Measuring between corners
        // makes the result independent of the child's anchors and pivot. The parent has to be a
        // RectTransform for the cast below.
        const auto corners = rect->GetWorldCorners();
        const Vector3 origin = static_cast<RectTransform*>(rect->parent())->GetWorldCorners()[1];
        return Rect(corners[1].x - origin.x, corners[1].y - origin.y, corners[2].x - corners[1].x,
                    corners[1].y - corners[0].y);
    }

    UINode canvas_;
};

void ExpectPlaced(const Rect& actual, float left, float top, float width, float height) {
    EXPECT_NEAR(actual.x, left, 1e-3);
    EXPECT_NEAR(actual.y, top, 1e-3);
    EXPECT_NEAR(actual.width, width, 1e-3);
    EXPECT_NEAR(actual.height, height, 1e-3);
}

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenByPreferredSizeAndAlignment) {
    UINode group = Group({400, 100});
    auto* layout = group.Add<HorizontalLayoutGroup>();
    layout->SetPadding({10, 10, 10, 10});
    layout->SetSpacing(10);
    layout->SetChildForceExpandWidth(false);
    UINode a = Item(group, "A", 50), b = Item(group, "B", 50), c = Item(group, "C", 50);
    // A starts after the padding at 10, B at 10 + 50 + 10 = 70, C at 130. The height is 100 less
    // 20 of padding. The preferred width counts padding and gaps: 20 + 3 * 50 + 2 * 10 = 190.
    Step();
    ExpectPlaced(Placed(a), 10, -10, 50, 80);
    ExpectPlaced(Placed(b), 70, -10, 50, 80);
    ExpectPlaced(Placed(c), 130, -10, 50, 80);
    EXPECT_FLOAT_EQ(layout->preferredWidth(), 190);

    // The free 380 - 170 = 210 is halved, and the left padding is added: 105 + 10 = 115.
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    Step();
    SCOPED_TRACE("170 wide, centred in the 380 inside the padding");
    ExpectPlaced(Placed(a), 115, -10, 50, 80);

    // Each child gets 210 / 3 = 70 more and becomes 120 wide, so C starts at 10 + 2 * (120 + 10) =
    // 270. Nothing is left over for the alignment to shift.
    layout->SetChildForceExpandWidth(true);
    Step();
    SCOPED_TRACE("the 210 left over is shared");
    ExpectPlaced(Placed(a), 10, -10, 120, 80);
    ExpectPlaced(Placed(c), 270, -10, 120, 80);

    layout->SetReverseArrangement(true);
    Step();
    ExpectPlaced(Placed(c), 10, -10, 120, 80);
}

TEST_F(LayoutTest, ShortOfRoomChildrenShrinkAlikeFromPreferredTowardsMinimum) {
    UINode group = Group({150, 50});
    auto* layout = group.Add<HorizontalLayoutGroup>();
    layout->SetChildForceExpandWidth(false);
    UINode a = Item(group, "A", 100), b = Item(group, "B", 100);
    // Minimums add up to 100 and preferred widths to 200. The 150 available is halfway between, so
    // each child gets 50 + 0.5 * 50 = 75.
    a.Get<LayoutElement>()->SetMinWidth(50);
    b.Get<LayoutElement>()->SetMinWidth(50);
    Step();
    ExpectPlaced(Placed(a), 0, 0, 75, 50);
    ExpectPlaced(Placed(b), 75, 0, 75, 50);
}

TEST_F(LayoutTest, GroupThatDoesNotControlSizesKeepsTheChildrensOwn) {
    UINode group = Group({300, 100});
    auto* layout = group.Add<VerticalLayoutGroup>();
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(TextAnchor::UpperRight);
    // The preferred 999 must have no effect here. Right-aligned, A starts at 300 - 30 = 270 and B
    // at 300 - 60 = 240, with B's top directly under A's 30.
    UINode a = Item(group, "A", 999), b = Item(group, "B", 999);
    b.Size({60, 20});
    Step();
    ExpectPlaced(Placed(a), 270, 0, 30, 30);
    ExpectPlaced(Placed(b), 240, -30, 60, 20);
}

TEST_F(LayoutTest, VerticalGroupOfWrappedTextsUsesTheHeightsAtTheirLaidOutWidth) {
    UINode group = Group({45, 500});
    auto* layout = group.Add<VerticalLayoutGroup>();
    layout->SetChildForceExpandHeight(false);
    layout->SetSpacing(5);
    UINode first = group.Child("First");
    // Latin letters are 10 wide at size 20, so the five letters alone need 50 and cannot share a
    // line of 45. The height is right only if the width is settled first.
    first.AddText("Hi you", 20);
    UINode second = group.Child("Second");
    second.AddText("ab", 20);
    Step();
    SCOPED_TRACE("wrapped onto two lines at the group's width");
    ExpectPlaced(Placed(first), 0, 0, 45, 40);
    ExpectPlaced(Placed(second), 0, -45, 45, 20);

    // A fitter sizes the group to its children.
    auto* fitter = group.Add<ContentSizeFitter>();
    // Two lines, the gap and one line give 40 + 5 + 20 = 65, down from the 500 the group was
    // created with.
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Step();
    EXPECT_FLOAT_EQ(group.rectTransform()->rect().height, 65);
}

TEST_F(LayoutTest, ContentSizeFitterSizesALabelToItsText) {
    canvas_ = Canvas();
    UINode label = canvas_.Child("Label");
    Text* text = label.AddText("学习ab", 20);
    auto* fitter = label.Add<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Step();
    // Two Chinese characters of 20 and two Latin letters of 10 make 60.
    EXPECT_FLOAT_EQ(label.rectTransform()->rect().width, 60);
    EXPECT_FLOAT_EQ(label.rectTransform()->rect().height, 20);
    text->SetText("a");
    LayoutRebuilder::ForceRebuildLayoutImmediate(label.rectTransform());
    EXPECT_FLOAT_EQ(label.rectTransform()->rect().width, 10) << "read at once, without waiting for the frame";
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    UINode group = Group({400, 400});
    auto* grid = group.Add<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    std::vector<UINode> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(group.Child("Cell" + std::to_string(i)));
    // Columns are 100 + 10 apart and rows 50 + 5, so cell 2 starts at 40 + 220 = 260 and cell 6
    // opens the third row at -110. Three rows prefer 3 * 50 + 2 * 5 = 160.
    Step();
    // Three columns are 320 wide: centred, they start at 40.
    ExpectPlaced(Placed(cells[0]), 40, 0, 100, 50);
    ExpectPlaced(Placed(cells[2]), 260, 0, 100, 50);
    ExpectPlaced(Placed(cells[3]), 40, -55, 100, 50);
    ExpectPlaced(Placed(cells[6]), 40, -110, 100, 50);
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 160);

    // The start corner turns the filling order around inside the 320 x 160 block, while the block
    // itself stays at the top centre. Cell 0 takes the bottom right, and cell 6 begins the third
    // row counted upwards, which is the top one.
    grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    Step();
    ExpectPlaced(Placed(cells[0]), 260, -110, 100, 50);
    ExpectPlaced(Placed(cells[6]), 260, 0, 100, 50);

    grid->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    grid->SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    grid->SetChildAlignment(TextAnchor::UpperLeft);
    Step();
    SCOPED_TRACE("three 100 cells with 10 between fit 400; four would need 430");
    ExpectPlaced(Placed(cells[2]), 220, 0, 100, 50);
    ExpectPlaced(Placed(cells[3]), 0, -55, 100, 50);
}

TEST_F(LayoutTest, SwitchedOffGroupLeavesChildrenAndAnActivatedChildJoins) {
    UINode group = Group({300, 100});
    auto* layout = group.Add<HorizontalLayoutGroup>();
    layout->SetChildForceExpandWidth(false);
    UINode a = Item(group, "A", 100), b = Item(group, "B", 100);
    b.Active(false);
    Step();
    ExpectPlaced(Placed(a), 0, 0, 100, 100);

    layout->SetEnabled(false);
    // The item keeps the 100 width and the left-edge anchoring from the last layout. The position
    // is that of its centre pivot, so its left edge lies at 500 - 50.
    a.Position({500, 0});
    b.Active(true);
    Step();
    EXPECT_NEAR(Placed(a).x, 500 - 50, 1e-3) << "off: nothing is laid out";

    layout->SetEnabled(true);
    Step();
    ExpectPlaced(Placed(a), 0, 0, 100, 100);
    ExpectPlaced(Placed(b), 100, 0, 100, 100);

    // The counter has already counted earlier frames, so it is compared with this baseline rather
    // than with a fixed number.
    const int passes = UISystem::layoutPasses();
    RunFor(0.2f);
    EXPECT_EQ(UISystem::layoutPasses(), passes) << "nothing changed: no layout";
    b.Active(false);
    Step();
    EXPECT_EQ(UISystem::layoutPasses(), passes + 1);
}

TEST_F(LayoutTest, NestedGroupsLayOutInOnePass) {
    UINode outer = Group({300, 200});
    auto* column = outer.Add<VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    UINode row = outer.Child("Row");
    auto* rowLayout = row.Add<HorizontalLayoutGroup>();
    rowLayout->SetChildForceExpandWidth(false);
    UINode a = Item(row, "A", 40, 25), b = Item(row, "B", 60, 35);
    Step();
    ExpectPlaced(Placed(row), 0, 0, 300, 200);
    SCOPED_TRACE("force-expanded children make the row flexible: it takes the column");
    ExpectPlaced(Placed(a), 0, 0, 40, 200);

    // The change is made on the inner row, but it must also reach the outer column, which has to
    // shrink the row from 200 to max(25, 35) = 35.
    rowLayout->SetChildForceExpandHeight(false);
    Step();
    SCOPED_TRACE("the row asks for its tallest child");
    ExpectPlaced(Placed(row), 0, 0, 300, 35);
    ExpectPlaced(Placed(a), 0, 0, 40, 25);
    ExpectPlaced(Placed(b), 40, 0, 60, 35);
    }

}  // namespace
}  // namespace engine::ui::test
