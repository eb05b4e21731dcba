/*
 * Checks how the character library turns the curriculum and a child's records from LibraryFixture
 * into grid rows, cell types and a flat display list. Rows are plain integer lists in which a
 * negative number is a week label and a positive one a character id. The static helpers read the
 * child set by SetChild or SetTypicalChild, so that call comes first in each test that uses them.
 * The last test needs no data and checks a single row component built by hand.
 */
#include <gmock/gmock.h>

#include "LibraryFixture.h"
#include "app/hub/CharacterLibrary/LibraryGridHelper.h"
#include "app/hub/CharacterLibrary/LibraryGridRow.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::QL::CharacterLibrary {
namespace {

using Rows = std::vector<LibraryGridHelper::Row>;

class LibraryGridTest : public LibraryFixture {};

// Weeks carry a label worth two cells only under All, where every week starts a new row; the
// other filters fill rows of five across weeks. Practice lessons, radicals, repeats within a
// lesson and ids the dictionary lacks are left out.
TEST_F(LibraryGridTest, RowsOfAPhaseByWeekAndFilter) {
    SetTypicalChild();
    struct Case {
        LessonPhase phase;
        Filter filter;
        Rows rows;
    };
    // Under All, -1 takes two cells and 1, 2, 3 fill the row of five. Week 2 fits -2, 4, 5, 6 and
    // spills 7 into a row without a label. The typical child has no record for 1 and 6, hence
    // Unlearned. Phase3 is not in the catalogue and gives no rows.
    const Case cases[] = {
        {LessonPhase::Phase1, Filter::All, {{-1, 1, 2, 3}, {-2, 4, 5, 6}, {7}}},
        {LessonPhase::Phase1, Filter::Learned, {{2, 3, 4, 5, 7}}},
        {LessonPhase::Phase1, Filter::Unlearned, {{1, 6}}},
        {LessonPhase::Phase1, Filter::Mastered, {{4}}},
        {LessonPhase::Phase1, Filter::Warning, {{3, 7}}},
        {LessonPhase::Phase2, Filter::All, {{-3, 10001, 8}}},
        {LessonPhase::Phase2, Filter::Unlearned, {}},
        {LessonPhase::Phase3, Filter::All, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.phase)) + "/" + std::to_string(static_cast<int>(c.filter)));
        EXPECT_EQ(LibraryGridHelper::GetCharactersForPhase(c.phase, c.filter), c.rows);
    }
}

TEST_F(LibraryGridTest, LearnedRowsRunAcrossWeeksInRowsOfFive) {
    std::map<int, int> learnt;
    for (int id = 1; id <= 8; ++id) learnt[id] = 500;
    SetChild(learnt);
    // Character 8 sits in week 3, so the range reaches through that week. 10001 is there too but
    // has no record, so eight ids remain and split into 5 and 3.
    EXPECT_EQ(LibraryGridHelper::GetCharactersForWeeks(1, 3, Filter::Learned), (Rows{{1, 2, 3, 4, 5}, {6, 7, 8}}));
}

TEST_F(LibraryGridTest, CellTypeFollowsTheMarkThenTheProficiencyBand) {
    // The values sit on the band edges: 100 to 399 is red, 400 to 699 white, 700 green, and no
    // record gray. Character 7 would be red at 120, but its important mark wins and makes it
    // purple.
    SetChild({{2, 100}, {3, 399}, {4, 400}, {5, 699}, {6, 700}, {7, 120}}, {7});
    const std::pair<int, CharacterGrid::Type> cases[] = {
        {1, CharacterGrid::Type::Gray},  {2, CharacterGrid::Type::Red},   {3, CharacterGrid::Type::Red},
        {4, CharacterGrid::Type::White}, {5, CharacterGrid::Type::White}, {6, CharacterGrid::Type::Green},
        {7, CharacterGrid::Type::Purple},
    };
    for (const auto& [id, type] : cases) EXPECT_EQ(LibraryGridHelper::CheckCharacterGridType(id), type) << id;
}

// The displayed list the card pages through holds the characters of the rows, labels left out.
TEST_F(LibraryGridTest, DisplayedCharactersFollowTheRowsWithoutLabels) {
    SetTypicalChild();
    LibraryGridHelper helper({});
    helper.AddCharacterRowData(LibraryGridHelper::GetCharactersForPhase(LessonPhase::Phase1, Filter::All));
    std::vector<int> ids;
    for (const auto* character : helper.DisplayCharacter()) ids.push_back(character->ID);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // The type list runs parallel to the characters: index 2 is character 3, whose proficiency of
    // 150 makes it red.
    EXPECT_EQ(helper.DisplayType()[2], CharacterGrid::Type::Red);
    helper.ClearGrid();
    EXPECT_TRUE(helper.DisplayCharacter().empty());
    EXPECT_TRUE(helper.RowCharacterList().empty());
}

TEST_F(LibraryGridTest, WeekLabelsCycleThroughTenColours) {
    auto* object = engine::GameObject::CreateUI("Row");
    auto* row = object->AddComponent<LibraryGridRow>();
    auto* label = engine::GameObject::CreateUI("Label", object->transform());
    row->_chapterLabel = label->AddComponent<engine::ui::Text>();
    row->_chapterImage = engine::GameObject::CreateUI("Image", object->transform())->AddComponent<engine::ui::Image>();
    row->_chapterBegins = {label};
    // Apply takes the week as a positive number, unlike the negative labels in the row lists. With
    // ten colours in the cycle, week 11 wears the colour of week 1.
    row->Apply(11, {}, {});
    engine::Color expected;
    ASSERT_TRUE(engine::Color::TryParseHtmlString("#e4f2f2", expected));
    EXPECT_EQ(row->_chapterImage->color(), expected);
    EXPECT_EQ(row->_chapterLabel->text(), "第11章");
    EXPECT_TRUE(label->activeSelf());
    // Here -1 means a row without a label, and the label object is switched off.
    row->Apply(-1, {}, {});
    EXPECT_FALSE(label->activeSelf());
}

}  // namespace
}  // namespace TB::QL::CharacterLibrary
