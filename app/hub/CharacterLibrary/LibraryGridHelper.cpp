/*
 * Turns the lesson catalogue and the current child's data into the library's rows and cells. For
 * the normal layout, row data goes in through AddCharacterRowData, UpdateNormalGrid gives the ring
 * list the row count, and the list's callback, OnUpdateRow, fills a row view from its data. The
 * important layout's cells come one by one from CreateNewCharacterGrid. Both ways append to the
 * same display lists, so ClearGrid has to run before new content replaces old.
 */
#include "app/hub/CharacterLibrary/LibraryGridHelper.h"

#include <algorithm>
#include <utility>

#include "app/core/LessonType.h"
#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/hub/CharacterLibrary/LibraryGridRow.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/MaskableGraphic.h"

namespace TB::QL::CharacterLibrary {

using DataManagement::ProficiencyValue;
using DataManagement::RuntimeDataManager;

namespace {

// Without loaded data a character counts as UNLEARNED, so cells turn gray and the Learned,
// Mastered and Warning filters let nothing through.
ProficiencyValue::Type BandOf(int characterId) {
    const auto* data = RuntimeDataManager::CurrentCharactersData();
    return data ? data->GetProficiencyType(characterId) : ProficiencyValue::Type::UNLEARNED;
}

const Character* Lookup(int characterId) {
    const Character* character = nullptr;
    return characterId > 0 && CharacterDictionary::GetCharacter(characterId, character) ? character : nullptr;
}

}  // namespace

LibraryGridHelper::LibraryGridHelper(engine::Prefab::Builder cellTemplate) : _cellTemplate(std::move(cellTemplate)) {}

CharacterGrid::Type LibraryGridHelper::CheckCharacterGridType(int characterId) {
    const auto* data = RuntimeDataManager::CurrentCharactersData();
    // Checked before the band, so a strengthened character is purple even when it is mastered.
    if (data && data->IsStrengthen(characterId)) return CharacterGrid::Type::Purple;
    switch (BandOf(characterId)) {
        case ProficiencyValue::Type::UNLEARNED: return CharacterGrid::Type::Gray;
        case ProficiencyValue::Type::WARNING: return CharacterGrid::Type::Red;
        case ProficiencyValue::Type::LEARNED: return CharacterGrid::Type::White;
        case ProficiencyValue::Type::MASTERED: return CharacterGrid::Type::Green;
    }
    return CharacterGrid::Type::Gray;
}

bool LibraryGridHelper::FilterAllows(Filter filter, int characterId) {
    const auto band = BandOf(characterId);
    switch (filter) {
        case Filter::All: return true;
        case Filter::Unlearned: return band == ProficiencyValue::Type::UNLEARNED;
        // Covers the WARNING and MASTERED bands too, so a mastered character passes All, Learned
        // and Mastered.
        case Filter::Learned: return band != ProficiencyValue::Type::UNLEARNED;
        case Filter::Mastered: return band == ProficiencyValue::Type::MASTERED;
        case Filter::Warning: return band == ProficiencyValue::Type::WARNING;
        case Filter::Important: return false;
    }
    return false;
}

// Packs characters into rows of five places. Under All, each week starts a new row with its label,
// which takes two: eight characters in week 3 give {-3, a, b, c} and {d, e, f, g, h}, and a week
// without characters still gives {-3}. Other filters have no labels, and their rows run on across
// weeks.
std::vector<LibraryGridHelper::Row> LibraryGridHelper::GetCharactersForWeeks(int firstWeek, int lastWeek, Filter filter) {
    std::vector<Row> rows;
    Row current;
    int count = 0;
    auto closeRow = [&] {
        rows.push_back(std::move(current));
        // A moved-from vector has an unspecified state; clearing it makes the next row start
        // empty.
        current.clear();
    };
    for (int week = firstWeek; week <= lastWeek; ++week) {
        if (filter == Filter::All) {
            current.push_back(-week);
            count += 2;
        }
        const std::vector<LessonConfigs>* lessons = nullptr;
        if (LessonConfigsContainer::GetConfigsByChapter(week, lessons) && lessons) {
            for (const auto& lesson : *lessons) {
                const LessonType type = lesson.MyLessonInfo.MyLessonType;
                if (!LessonTypes::IsMainLesson(type) && !LessonTypes::IsAnyComprehensiveLesson(type)) continue;
                // Renewed per lesson: repeats within one lesson are dropped, but a character in
                // two lessons appears twice.
                std::vector<int> seen;
                for (int id : lesson.MyLessonInfo.CharacterIDArray) {
                    if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
                    seen.push_back(id);
                    if (CharacterDictionary::IsType(id, CharacterDictionary::CharacterType::Radical)) continue;
                    if (!FilterAllows(filter, id) || !Lookup(id)) continue;
                    current.push_back(id);
                    if (++count % GridCountPerLine == 0) closeRow();
                }
            }
        }
        if (filter == Filter::All) {
            if (!current.empty()) closeRow();
            count = 0;
        }
    }
    if (!current.empty()) closeRow();
    return rows;
}

std::vector<LibraryGridHelper::Row> LibraryGridHelper::GetCharactersForPhase(LessonPhase phase, Filter filter) {
    LessonPhaseConfigs configs;
    if (!LessonConfigsContainer::GetPhaseConfigs(phase, configs)) return {};
    // Weeks are blocks of seven lesson ids, found by integer division. With StartID 85 and
    // LessonCount 84, 85 / 7 = 12, so the weeks run from 13 to 12 + 12 = 24.
    const int first = configs.StartID / 7 + 1;
    return GetCharactersForWeeks(first, configs.StartID / 7 + configs.LessonCount / 7, filter);
}

void LibraryGridHelper::InitNormalGrid(engine::GameObject* normalGrid, engine::Prefab::Builder rowTemplate, RingList* ringList) {
    _normalGrid = normalGrid;
    if (normalGrid) normalGrid->SetActive(true);
    if (!ringList || !rowTemplate || !ringList->LayoutGroup) return;
    engine::GameObject* first = rowTemplate(ringList->LayoutGroup->transform());
    auto* view = first ? first->GetComponentInChildren<engine::ui::MaskableGraphic>(true) : nullptr;
    ringList->InitializeItemList(view, GridRowCount, true, rowTemplate);
}

// Destroys just the cells made by CreateNewCharacterGrid; the ring list's row views are not
// touched, and UpdateNormalGrid shows the grid again.
void LibraryGridHelper::ClearGrid() {
    for (auto& cell : _displayingGrids) {
        if (cell) engine::Destroy(cell->gameObject());
    }
    _displayingGrids.clear();
    _rowCharacterList.clear();
    _displayCharacter.clear();
    _displayType.clear();
    if (_normalGrid) _normalGrid->SetActive(false);
}

CharacterGrid* LibraryGridHelper::CreateNewCharacterGrid(int characterId, engine::Transform* parent,
                                                         CharacterGrid::TapCallback tapCallback) {
    const Character* character = Lookup(characterId);
    const CharacterGrid::Type type = character ? CheckCharacterGridType(characterId) : CharacterGrid::Type::Empty;
    engine::GameObject* made = _cellTemplate ? _cellTemplate(parent) : nullptr;
    CharacterGrid* cell = made ? made->GetComponentInChildren<CharacterGrid>(true) : nullptr;
    if (!cell) return nullptr;
    made->transform()->SetLocalScale(engine::Vector3::one());
    made->SetActive(true);
    cell->Setup(character, type, std::move(tapCallback));
    // The display lists grow in step, so one index means the same cell in both; an unknown id adds
    // a null character with type Empty.
    _displayingGrids.emplace_back(cell);
    _displayCharacter.push_back(character);
    _displayType.push_back(type);
    return cell;
}

void LibraryGridHelper::AddCharacterRowData(const std::vector<Row>& rows) {
    for (const auto& row : rows) {
        _rowCharacterList.push_back(row);
        for (int id : row) {
            // Labels are no characters: {-3, 12, 15} stores one row but adds two display entries.
            if (id <= 0) continue;
            _displayCharacter.push_back(Lookup(id));
            _displayType.push_back(CheckCharacterGridType(id));
        }
    }
}

engine::Routine LibraryGridHelper::UpdateNormalGrid(RingList* ringList, CharacterGrid::TapCallback tapCallback,
                                                    RingList::RingListPosition position) {
    _tapCallback = std::move(tapCallback);
    engine::Ref<RingList> list(ringList);
    if (!list) co_return;
    // The list's callback and the code after the wait use this object directly, so the helper has
    // to outlive both.
    LibraryGridHelper* self = this;
    list->SetupRingList(
        static_cast<int>(_rowCharacterList.size()),
        [self](int dataIndex, engine::ui::MaskableGraphic* view) { self->OnUpdateRow(dataIndex, view); },
        position.DataIndex, position.ContentPosition);
    co_await engine::NextFrame();
    if (_normalGrid) _normalGrid->SetActive(true);
}

void LibraryGridHelper::OnUpdateRow(int dataIndex, engine::ui::MaskableGraphic* rowItem) {
    if (!rowItem || dataIndex < 0 || dataIndex >= static_cast<int>(_rowCharacterList.size())) return;
    auto* row = rowItem->GetComponent<::LibraryGridRow>();
    if (!row) return;
    const Row& data = _rowCharacterList[static_cast<size_t>(dataIndex)];
    int week = -1;
    size_t first = 0;
    // A negative front is a label: {-3, 12, 15} gives week 3 and characters from index 1. Without
    // one, week stays -1, which LibraryGridRow::Apply takes as no label.
    if (!data.empty() && data.front() < 0) {
        week = -data.front();
        first = 1;
    }
    std::vector<const Character*> characters;
    for (size_t i = first; i < data.size(); ++i) characters.push_back(Lookup(data[i]));
    row->Setup(week, std::move(characters), _tapCallback);
}

}  // namespace TB::QL::CharacterLibrary
