/*
 * Checks how a manager picks a layout by its number of slots, and how a list replaces its children
 * with a computed grid. The manager finds its lists in initData, so they must exist and have their
 * active state set before that call. The grid test reads the children straight after each rebuild,
 * without running time.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/minigames/TransformList.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Minigame {
namespace {

class TransformListTest : public engine::testing::EngineTest {
protected:
    // A null parent makes the list a root object, as the grid test does.
    TransformList* List(engine::Transform* parent, int slots) {
        auto* list = engine::GameObject::Create("List" + std::to_string(slots), parent)->AddComponent<TransformList>();
        for (int k = 0; k < slots; ++k) engine::GameObject::Create("Slot" + std::to_string(k), list->transform());
        return list;
    }
};

// Layouts of 4, 6 and 6 slots: an exact count gives its first list quietly, any other count the
// first of the largest with a warning.
TEST_F(TransformListTest, ALayoutIsFoundByItsSlotCountOrElseTheLargestComes) {
    auto* manager = engine::GameObject::Create("Manager")->AddComponent<TransformManager>();
    auto* four = List(manager->transform(), 4);
    auto* six = List(manager->transform(), 6);
    // The second list of six shows that the first one wins, both on an exact match and as the
    // fallback.
    List(manager->transform(), 6);
    // Hidden before initData, so a request for 5 finds no match and falls back to six slots with a
    // warning.
    auto* hidden = List(manager->transform(), 5);
    hidden->gameObject()->SetActive(false);
    manager->initData();
    ASSERT_EQ(manager->AllTransformList.size(), 3u) << "an inactive list is not collected";
    EXPECT_EQ(manager->GetTransformList(1), six);
    EXPECT_EQ(manager->GetTransformList(3), nullptr);
    struct Case {
        int count;
        TransformList* expected;
        bool warned;
    };
    for (const Case& c : {Case{4, four, false}, Case{6, six, false}, Case{5, six, true}, Case{9, six, true}}) {
        // The log keeps growing across the cases, so only the difference counts.
        const int before = log().Count(TransformManager::NoMatchWarning);
        EXPECT_EQ(manager->GetTransformListByChildNum(c.count), c.expected) << c.count;
        EXPECT_EQ(log().Count(TransformManager::NoMatchWarning) - before, c.warned ? 1 : 0) << c.count;
    }
    // Without any lists there is no largest one to fall back to, and the result is null.
    EXPECT_EQ(engine::GameObject::Create("Empty")->AddComponent<TransformManager>()->GetTransformListByChildNum(2), nullptr);
}

// A 2 x 2 grid of 2 x 1 cells with a gap of (0.5, 0.25): rows from the top, columns from the
// left, centred on the list (with the one-unit shift of the layout formula).
TEST_F(TransformListTest, AGridOfSlotsReplacesTheChildrenRowsFromTheTop) {
    auto* list = List(nullptr, 3);
    list->childNum = {2, 2};
    list->childSize = {2.0f, 1.0f};
    list->childGap = {0.5f, 0.25f};
    list->createChildrenByRect();
    ASSERT_EQ(list->Count(), 4);
    EXPECT_EQ(list->transform()->childCount(), 4) << "the old children are gone";
    // The names read column then row, with row 0 at the bottom, so the top row comes first in the
    // list.
    const std::vector<std::string> names = {"child_0_1", "child_1_1", "child_0_0", "child_1_0"};
    // Cell plus gap gives steps of 2.5 across and 1.25 down. The columns lie at -1.25 and 1.25;
    // the rows at 1.125 and -0.125, around a middle of 0.5.
    const std::vector<engine::Vector3> places = {{-1.25f, 1.125f, 0.0f}, {1.25f, 1.125f, 0.0f}, {-1.25f, -0.125f, 0.0f}, {1.25f, -0.125f, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list->At(i)->gameObject()->name(), names[static_cast<size_t>(i)]);
        EXPECT_EQ(list->At(i)->localPosition(), places[static_cast<size_t>(i)]) << names[static_cast<size_t>(i)];
    }
    // A count of zero logs an error, but the four children of the earlier grid are removed all the
    // same.
    list->childNum = {0, 3};
    list->createChildrenByRect();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->transform()->childCount(), 0);
    EXPECT_TRUE(log().Contains("Error, invalid value in childrenRect"));
    // Index over count minus one: 2 / 4 = 0.5. A single element would divide by zero and gives 0
    // instead.
    EXPECT_EQ(TransformList::getLerp(2, 5), 0.5f);
    EXPECT_EQ(TransformList::getLerp(0, 1), 0.0f);
}

}  // namespace
}  // namespace TB::QL::Minigame
