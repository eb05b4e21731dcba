#pragma once

#include <array>
#include <functional>

#include "app/hub/CharacterLibrary/CharacterGrid.h"
#include "app/hub/CharacterLibrary/LibraryFilter.h"
#include "app/utils/RingList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace TB::QL::CharacterLibrary {

class LibraryGridHelper;

// The library's layout of a phase's characters week by week in a recycling list of rows, with an
// empty page when the filter leaves nothing. Main thread only.
class LibraryNormalLayout : public engine::Behaviour {
public:
    static constexpr int GridCountPerLine = 5;

    engine::Ref<engine::GameObject> emptyLayout;
    engine::Ref<engine::ui::Text> emptyLayoutText;
    engine::Ref<engine::ui::Image> emptyRender;
    // 0 for the not-yet cases, 1 for the good news.
    std::array<engine::Color, 2> emptyAssets{};
    engine::Ref<RingList> _ringList;
    engine::Ref<engine::GameObject> _normalGrid;
    engine::Prefab::Builder _gridRow;

    void Setup(LibraryGridHelper* gridHelper, CharacterGrid::TapCallback onGridTap);
    void Toggle(bool on);
    void ReloadCharactersGridLayout(int phase, Filter filter, RingList::RingListPosition position);
    RingList::RingListPosition GetRingListCurrentPosition() const;
    bool IsEmptyPageShown() const;

private:
    engine::Routine LoadRoutine(int phase, Filter filter, RingList::RingListPosition position);
    void ShowEmptyPage(Filter filter);

    LibraryGridHelper* _gridHelper = nullptr;
    CharacterGrid::TapCallback _onGridTap;
    engine::Coroutine _loadRoutine;
    engine::Coroutine _listRoutine;
};

}  // namespace TB::QL::CharacterLibrary
