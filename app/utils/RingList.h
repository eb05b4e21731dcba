#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {
class GridLayoutGroup;
class MaskableGraphic;
class ScrollRect;
}  // namespace engine::ui

namespace TB::QL {

// A long list of data items in a scroll view shown by a small fixed set of item views: the grid
// layout places the views once; while the child scrolls, a view that is culled on one side (it left
// the scroll view's mask) is moved a whole list length to the other side and bound to the next data
// item through the owner's refresh callback. The scroll axis is the scroll view's: vertical when
// it scrolls vertically, else horizontal. Main thread only.
class RingList : public engine::ui::UIBehaviour {
public:
    // Binds a view to a data item.
    using RefreshCallback = std::function<void(int dataIndex, engine::ui::MaskableGraphic* view)>;

    struct RingListPosition {
        int DataIndex = 0;
        std::optional<engine::Vector2> ContentPosition;
    };

    engine::Ref<engine::ui::ScrollRect> ScrollView;
    engine::Ref<engine::RectTransform> ContentRect;
    engine::Ref<engine::ui::GridLayoutGroup> LayoutGroup;
    // The views in their current order along the scroll axis.
    std::vector<engine::ui::MaskableGraphic*> ItemList;

    // Builds the views once (later calls do nothing): with useOrigin the item itself is the first,
    // the others (up to `count`) are made by `copy` under the layout group.
    void InitializeItemList(engine::ui::MaskableGraphic* item, int count, bool useOrigin,
                            const engine::Prefab::Builder& copy);
    void SetupRingList(int dataCount, RefreshCallback refreshCallback, int startIndex = 0,
                       std::optional<engine::Vector2> contentPosition = std::nullopt);
    void SetListPosition(int startIndex, std::optional<engine::Vector2> contentPosition = std::nullopt);
    RingListPosition CurrentPosition() const;

    int firstDataIndex() const { return _firstDataIndex; }
    int lastDataIndex() const { return _lastDataIndex; }
    bool recycling() const { return _enableRingList; }
    bool positionsRecorded() const { return _scrollViewInitialized; }

protected:
    void OnEnable() override;
    // A record cut short by the list being hidden starts again when it is shown.
    void OnDisable() override;

private:
    bool Vertical() const;
    engine::Vector2 Step() const;  // cell size + spacing
    engine::RectTransform* Rect(engine::ui::MaskableGraphic* view) const;
    engine::Routine RecordPositions();
    void Place(int startIndex, std::optional<engine::Vector2> contentPosition);
    void LayoutList(std::optional<engine::Vector2> contentPosition);
    void OnItemCullStateChanged(bool culled);

    std::map<engine::ui::MaskableGraphic*, engine::Ref<engine::RectTransform>> _itemRectDictionary;
    bool _itemListInitialized = false;
    bool _scrollViewInitialized = false;
    bool _needUpdateList = false;
    bool _recording = false;
    std::optional<engine::Vector2> _contentStartPosition;
    bool _enableRingList = false;
    int _itemCount = 0;
    int _lastItemIndex = -1;
    float _listLength = 0.0f;
    int _totalDataCount = 0;
    int _firstDataIndex = 0;
    int _lastDataIndex = 0;
    int _focusDataIndex = 0;
    RefreshCallback _refreshCallback;
    engine::Vector2 _contentOriginPosition;
    std::vector<engine::Vector2> _itemOriginPositions;
    std::vector<engine::ui::MaskableGraphic*> _itemOriginOrders;
};

}  // namespace TB::QL
