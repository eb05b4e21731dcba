/*
 * Checks how a sentence with numbered gaps becomes an attach exercise. The parsing and the cell
 * layout are tested alone, then a small scene goes through the whole path. Init comes first and
 * grows one template item and one template area into as many as the words and gaps need. After
 * SetData each area allows the word its gap names, and the words left over are the activity's jam
 * items.
 */
#include "app/lesson/activities/AttachGameHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Lesson {
namespace {

using AttachGameHelperTest = engine::testing::EngineTest;

TEST(AttachGameHelperLayout, GapsNameTheirWordsInOrderAndCellsSitCentred) {
    // The numbers are indexes into the word list, kept in the order of the gaps and not sorted:
    // @1@ stands first, so 1 comes first.
    EXPECT_EQ(AttachGameHelper::GapWords("小猫@1@在草地上@0@。"), (std::vector<int>{1, 0}));
    // A letter or a two-digit number between the signs makes no gap and stays part of the text.
    EXPECT_EQ(AttachGameHelper::GapWords("no gaps, @x@ nor @12@"), (std::vector<int>{}));
    struct Case {
        int index, count;
        float x;
    };
    // One step is the cell width plus the spacing, 1.0 + 0.1 = 1.1, counted from the middle of the
    // row. Cell 0 of 2 sits at (0 - 0.5) * 1.1 = -0.55, and cell 2 of 3 at (2 - 1) * 1.1 = 1.1.
    for (const Case c : {Case{0, 1, 0.0f}, Case{0, 2, -0.55f}, Case{1, 2, 0.55f}, Case{1, 3, 0.0f}, Case{2, 3, 1.1f}})
        EXPECT_NEAR(AttachGameHelper::CellX(c.index, c.count, 1.0f, 0.1f), c.x, 1e-5f) << c.index << " of " << c.count;
}

// A scene made as an author would start it: one drag item and one area as templates, each with
// one character cell.
TEST_F(AttachGameHelperTest, EachGapTakesOnlyItsWordAndTheOtherWordsBecomeDistractors) {
    auto* root = engine::GameObject::Create("SentenceAttach");
    auto* drag = engine::GameObject::Create("DragGroup", root->transform());
    auto* attach = engine::GameObject::Create("AttachGroup", root->transform());
    auto* item = engine::GameObject::Create("Item", drag->transform());
    item->AddComponent<engine::BoxCollider2D>();
    item->AddComponent<LessonDragItem>();
    engine::GameObject::Create("Cell", item->transform())->AddComponent<engine::TextMesh>();
    auto* area = engine::GameObject::Create("Area", attach->transform());
    area->AddComponent<engine::BoxCollider2D>();
    area->AddComponent<LessonAttachArea>();
    engine::GameObject::Create("Cell", area->transform());
    engine::GameObject::Create("Sentence", attach->transform())->AddComponent<engine::TextMesh>();

    auto* helper = root->AddComponent<AttachGameHelper>();
    helper->attachActivity = engine::GameObject::Create("Attach")->AddComponent<GeneralAttachActivity>();
    helper->sentence = "小猫@1@在草地上@0@。";
    // Three words for two gaps: word 2 is named by no gap. The first word has two characters, so
    // one item and one area need a second cell.
    helper->words = {"大山", "日", "月"};
    helper->Init();
    ASSERT_EQ(helper->itemList.size(), 3u);
    ASSERT_EQ(helper->areaList.size(), 2u);
    EXPECT_EQ(helper->areaList[1]->gameObject()->name(), "AttachArea_2");
    EXPECT_EQ(helper->itemList[2]->gameObject()->name(), "DragItem_3");
    // The test never sets this field, so Init has to find the sentence's text in the scene.
    ASSERT_NE(helper->sentenceTextMesh.get(), nullptr);

    helper->SetData();
    EXPECT_EQ(helper->areaList[0]->AllowItems(), std::vector<LessonDragItem*>{helper->itemList[1].get()}) << "the first gap is @1@";
    EXPECT_EQ(helper->areaList[1]->AllowItems(), std::vector<LessonDragItem*>{helper->itemList[0].get()});
    const auto& activity = *helper->attachActivity;
    ASSERT_EQ(activity.jamItems.size(), 1u);
    EXPECT_EQ(activity.jamItems[0].get(), helper->itemList[2].get()) << "the word no gap takes";
    EXPECT_EQ(activity.areas.size(), 2u);

    auto* twoCells = helper->itemList[0]->transform();
    ASSERT_EQ(twoCells->childCount(), 2);
    EXPECT_NEAR(twoCells->GetChild(0)->localPosition().x, -0.55f, 1e-5f);
    EXPECT_NEAR(twoCells->GetChild(1)->localPosition().x, 0.55f, 1e-5f);
    // The word is split by character, not by byte: each of these characters takes three bytes in
    // UTF-8.
    EXPECT_EQ(twoCells->GetChild(1)->GetComponent<engine::TextMesh>()->text(), "山");
    // One unit for each of the two characters; the 0.1 between the cells is not counted.
    EXPECT_FLOAT_EQ(twoCells->GetComponent<engine::BoxCollider2D>()->size().x, 2.0f);
    EXPECT_EQ(helper->areaList[1]->transform()->childCount(), 2) << "the area of the two-character word has two cells";
}

}  // namespace
}  // namespace TB::QL::Lesson
