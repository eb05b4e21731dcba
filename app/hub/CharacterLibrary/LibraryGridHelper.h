#pragma once

#include <functional>
#include <vector>

#include "app/data/LessonConfigs.h"
#include "app/hub/CharacterLibrary/CharacterGrid.h"
#include "app/hub/CharacterLibrary/LibraryFilter.h"
#include "app/utils/RingList.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class MaskableGraphic;
}
}  // namespace engine

class LibraryGridRow;

namespace TB::QL::CharacterLibrary {

// The library grid's data, shared by both layouts of one window: the rows of the normal layout,
// the cells of the important layout and the displayed characters the card pages through.
// Main thread only.
class LibraryGridHelper {
public:
    static constexpr int GridRowCount = 7;
    static constexpr int GridCountPerLine = 5;
    // A row of the normal layout: character ids; a negative first id is a week label (minus the
    // week number), which takes the room of two cells.
    using Row = std::vector<int>;

    explicit LibraryGridHelper(engine::Prefab::Builder cellTemplate);

    static CharacterGrid::Type CheckCharacterGridType(int characterId);
    // Whether the current child's character passes the filter (Important has its own layout).
    static bool FilterAllows(Filter filter, int characterId);
    // The rows of weeks first..last for the filter.
    static std::vector<Row> GetCharactersForWeeks(int firstWeek, int lastWeek, Filter filter);
    // The rows of a phase's weeks; none for a phase the catalogue lacks.
    static std::vector<Row> GetCharactersForPhase(LessonPhase phase, Filter filter);

    void InitNormalGrid(engine::GameObject* normalGrid, engine::Prefab::Builder rowTemplate, RingList* ringList);
    void ClearGrid();
    CharacterGrid* CreateNewCharacterGrid(int characterId, engine::Transform* parent, CharacterGrid::TapCallback tapCallback);
    void AddCharacterRowData(const std::vector<Row>& rows);
    engine::Routine UpdateNormalGrid(RingList* ringList, CharacterGrid::TapCallback tapCallback,
                                     RingList::RingListPosition position);
    void OnUpdateRow(int dataIndex, engine::ui::MaskableGraphic* rowItem);

    const std::vector<const Character*>& DisplayCharacter() const { return _displayCharacter; }
    const std::vector<CharacterGrid::Type>& DisplayType() const { return _displayType; }
    const std::vector<Row>& RowCharacterList() const { return _rowCharacterList; }

private:
    engine::Prefab::Builder _cellTemplate;
    std::vector<const Character*> _displayCharacter;
    std::vector<CharacterGrid::Type> _displayType;
    std::vector<engine::Ref<CharacterGrid>> _displayingGrids;
    std::vector<Row> _rowCharacterList;
    engine::Ref<engine::GameObject> _normalGrid;
    CharacterGrid::TapCallback _tapCallback;
};

}  // namespace TB::QL::CharacterLibrary
