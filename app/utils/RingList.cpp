/*
 * Shows a long data list with a small set of views that are moved from one end to the other while
 * scrolling. InitializeItemList builds the views, RecordPositions waits for the grid to arrange
 * them and notes where they stand, and LayoutList places them from those notes. A position asked
 * for earlier is kept by Place and applied when the recording ends. From then on cull changes
 * shift the window of data indices by one and move one view. ItemList follows the order in the
 * list, _itemOriginOrders the order of building.
 */
#include "app/utils/RingList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/ScrollRect.h"

namespace TB::QL {

using engine::Vector2;

// Without a scroll view the list counts as horizontal.
bool RingList::Vertical() const { return ScrollView && ScrollView->vertical(); }

Vector2 RingList::Step() const { return LayoutGroup ? LayoutGroup->cellSize() + LayoutGroup->spacing() : Vector2::zero(); }

engine::RectTransform* RingList::Rect(engine::ui::MaskableGraphic* view) const {
    const auto it = _itemRectDictionary.find(view);
    return it == _itemRectDictionary.end() ? nullptr : it->second.get();
}

void RingList::InitializeItemList(engine::ui::MaskableGraphic* item, int count, bool useOrigin,
                                  const engine::Prefab::Builder& copy) {
    // Runs once; a call without an item or layout group leaves the flag unset, so it can be
    // repeated.
    if (_itemListInitialized || !item || !LayoutGroup) return;
    LayoutGroup->SetEnabled(false);
    ItemList.clear();
    _itemRectDictionary.clear();
    engine::Transform* parent = LayoutGroup->transform();
    auto add = [&](engine::ui::MaskableGraphic* view, int offset) {
        auto* rect = static_cast<engine::RectTransform*>(view->transform());
        // Placeholder places one unit apart. RecordPositions relies on this: a distance smaller
        // than a cell tells it that the grid has not arranged the views yet.
        rect->SetAnchoredPosition(Vertical() ? Vector2(0.0f, -static_cast<float>(offset)) : Vector2(static_cast<float>(offset), 0.0f));
        ItemList.push_back(view);
        _itemRectDictionary[view] = rect;
        view->gameObject()->SetActive(true);
    };
    if (useOrigin) {
        item->transform()->SetParent(parent, false);
        add(item, 0);
    }
    // Starts at 1 when the item itself is the first view, so count includes it.
    for (int i = static_cast<int>(ItemList.size()); i < count && copy; ++i) {
        engine::GameObject* made = copy(parent);
        auto* view = made ? made->GetComponentInChildren<engine::ui::MaskableGraphic>(true) : nullptr;
        if (!view) {
            engine::Debug::LogError("RingList: the item copy has no graphic; the list is built with " +
                                    std::to_string(ItemList.size()) + " views");
            break;
        }
        add(view, i);
    }
    // The number of views really made, which is below count when a copy failed.
    _itemCount = static_cast<int>(ItemList.size());
    _lastItemIndex = _itemCount - 1;
    const Vector2 step = Step();
    // The distance a view jumps when it changes ends: 6 views with a step of 110 give 660.
    _listLength = (Vertical() ? step.y : step.x) * static_cast<float>(_itemCount);
    _itemOriginOrders = ItemList;
    for (auto* view : ItemList)
        view->onCullStateChanged().AddListener(engine::Delegate<void(bool)>(this, [this](bool culled) {
            OnItemCullStateChanged(culled);
        }));
    _itemListInitialized = true;
    engine::Debug::Log("RingList: itemList Initialized");
    // On an inactive object the recording is left to OnEnable.
    if (gameObject()->activeInHierarchy()) StartCoroutine(RecordPositions());
}

void RingList::OnEnable() {
    engine::ui::UIBehaviour::OnEnable();
    if (_itemListInitialized && !_scrollViewInitialized) StartCoroutine(RecordPositions());
}

void RingList::OnDisable() {
    engine::ui::UIBehaviour::OnDisable();
    // Otherwise a recording interrupted by disabling would make RecordPositions return at its
    // first check after the next enabling.
    _recording = false;
}

engine::Routine RingList::RecordPositions() {
    if (!_itemListInitialized || _scrollViewInitialized || _recording) co_return;
    _recording = true;
    LayoutGroup->SetEnabled(true);
    if (_itemCount >= 2) {
        RingList* self = this;
        // With cells 100 high, the placeholders at 0 and -1 are 1 apart and the wait goes on; once
        // arranged they are at least 100 apart.
        auto placed = [self] {
            const Vector2 a = self->Rect(self->ItemList[0])->anchoredPosition();
            const Vector2 b = self->Rect(self->ItemList[1])->anchoredPosition();
            const Vector2 cell = self->LayoutGroup->cellSize();
            return self->Vertical() ? std::abs(a.y - b.y) >= cell.y : std::abs(a.x - b.x) >= cell.x;
        };
        while (!placed()) {
            engine::Debug::Log("RingList: waiting for gridlayout initialize");
            co_await engine::NextFrame();
        }
    }
    _contentOriginPosition = ContentRect ? ContentRect->anchoredPosition() : Vector2::zero();
    _itemOriginPositions.clear();
    for (auto* view : ItemList) _itemOriginPositions.push_back(Rect(view)->anchoredPosition());
    _scrollViewInitialized = true;
    _recording = false;
    engine::Debug::Log("RingList: scrollview Initialized");
    // Runs after the positions are recorded, because LayoutList builds on them.
    if (_needUpdateList) {
        _needUpdateList = false;
        LayoutList(_contentStartPosition);
    }
}

void RingList::SetupRingList(int dataCount, RefreshCallback refreshCallback, int startIndex,
                             std::optional<Vector2> contentPosition) {
    _totalDataCount = std::max(dataCount, 0);
    _refreshCallback = std::move(refreshCallback);
    Place(startIndex, contentPosition);
}

void RingList::SetListPosition(int startIndex, std::optional<Vector2> contentPosition) {
    Place(startIndex, contentPosition);
}

void RingList::Place(int startIndex, std::optional<Vector2> contentPosition) {
    // The window is held inside the data, while the focus keeps the index asked for: 20 entries, 6
    // views and start 18 give window 14 to 19 and focus 18. With 3 entries the window is 0 to 2.
    _firstDataIndex = std::max(0, std::min(startIndex, _totalDataCount - _itemCount));
    _lastDataIndex = std::min(_firstDataIndex + _itemCount - 1, _totalDataCount - 1);
    _focusDataIndex = std::clamp(startIndex, 0, std::max(_totalDataCount - 1, 0));
    if (_scrollViewInitialized) {
        LayoutList(contentPosition);
    } else {
        // A later request replaces this one, so the last before the recording ends counts.
        _contentStartPosition = contentPosition;
        _needUpdateList = true;
    }
}

void RingList::LayoutList(std::optional<Vector2> contentPosition) {
    if (!LayoutGroup || !ContentRect) return;
    // The views are placed by hand from here on; an active layout group would move them back to
    // its own cells.
    LayoutGroup->SetEnabled(false);
    if (ScrollView) ScrollView->StopMovement();
    // Cull changes raised while content and views move must not shift the window; the last line
    // switches the recycling on again.
    _enableRingList = false;
    // Scrolling has rotated the list; the build order makes view i match recorded position i
    // again.
    ItemList = _itemOriginOrders;

    const bool vertical = Vertical();
    const Vector2 cell = LayoutGroup->cellSize(), spacing = LayoutGroup->spacing();
    const float n = static_cast<float>(_totalDataCount);
    // There is one gap fewer than entries: 20 cells of 100 with spacing 10 give 2190, plus the
    // padding when vertical.
    const float length = vertical ? cell.y * n + spacing.y * std::max(n - 1.0f, 0.0f) +
                                        static_cast<float>(LayoutGroup->padding().top + LayoutGroup->padding().bottom)
                                  : cell.x * n + spacing.x * std::max(n - 1.0f, 0.0f);
    engine::RectTransform* viewport = ScrollView && ScrollView->viewport() ? ScrollView->viewport()
                                                                           : static_cast<engine::RectTransform*>(transform());
    const float viewportSize = vertical ? viewport->rect().height : viewport->rect().width;
    const Vector2 step = Step();
    // Focus 18 with step 110 gives 1980; with length 2190 and a viewport of 500 it is then capped
    // at 1690.
    float focus = (vertical ? step.y : step.x) * static_cast<float>(_focusDataIndex);
    // The end of the content stops at the end of the viewport; a short list does not move.
    focus = std::max(0.0f, std::min(focus, length - viewportSize));
    // A given position wins over the focus. Scrolling forward moves the content up in a vertical
    // list and left in a horizontal one.
    ContentRect->SetAnchoredPosition(contentPosition ? *contentPosition
                                     : vertical      ? _contentOriginPosition + Vector2(0.0f, focus)
                                                     : _contentOriginPosition - Vector2(focus, 0.0f));
    // The views skip the entries before the window: with first index 14 and step 110 they sit 1540
    // further on than recorded.
    const float shift = (vertical ? step.y : step.x) * static_cast<float>(_firstDataIndex);
    for (size_t i = 0; i < ItemList.size() && i < _itemOriginPositions.size(); ++i) {
        Rect(ItemList[i])->SetAnchoredPosition(_itemOriginPositions[i] +
                                               (vertical ? Vector2(0.0f, -shift) : Vector2(shift, 0.0f)));
    }
    // A horizontal list is one cell high; its padding does not enter its size.
    if (vertical) {
        ContentRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, cell.x);
        // The content is sized for all the data, not for the few views, so the scroll range covers
        // the whole list.
        ContentRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, length);
    } else {
        ContentRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, length);
        ContentRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, cell.y);
    }
    if (_refreshCallback) {
        for (int i = 0; i < static_cast<int>(ItemList.size()); ++i) {
            const int index = _firstDataIndex + i;
            // With less data than views, the surplus views are hidden; the others are filled
            // before they are shown.
            if (index < _totalDataCount) {
                _refreshCallback(index, ItemList[static_cast<size_t>(i)]);
                ItemList[static_cast<size_t>(i)]->gameObject()->SetActive(true);
            } else {
                ItemList[static_cast<size_t>(i)]->gameObject()->SetActive(false);
            }
        }
    }
    // When every entry has its own view there is nothing to recycle.
    _enableRingList = _totalDataCount > _itemCount;
}

// The argument is ignored: what counts is the state of both end views, whichever view raised the
// event. If both are visible or both culled, nothing moves.
void RingList::OnItemCullStateChanged(bool /*culled*/) {
    if (!_enableRingList || !_refreshCallback || ItemList.size() < 2) return;
    engine::ui::MaskableGraphic* first = ItemList.front();
    engine::ui::MaskableGraphic* last = ItemList.back();
    const bool vertical = Vertical();
    // Scrolled towards the start: with window 5 to 10 the last view takes entry 4, jumps one list
    // length back and becomes the first, leaving window 4 to 9.
    if (!first->culled() && last->culled()) {
        if (_firstDataIndex == 0) return;
        --_firstDataIndex;
        --_lastDataIndex;
        _refreshCallback(_firstDataIndex, last);
        engine::RectTransform* rect = Rect(last);
        rect->SetAnchoredPosition(rect->anchoredPosition() +
                                  (vertical ? Vector2(0.0f, _listLength) : Vector2(-_listLength, 0.0f)));
        ItemList.pop_back();
        ItemList.insert(ItemList.begin(), last);
    } else if (!last->culled() && first->culled()) {
        // The mirrored case stops at the last entry; otherwise the first view takes the entry
        // after the window and moves behind the last one.
        if (_lastDataIndex == _totalDataCount - 1) return;
        ++_firstDataIndex;
        ++_lastDataIndex;
        _refreshCallback(_lastDataIndex, first);
        engine::RectTransform* rect = Rect(first);
        rect->SetAnchoredPosition(rect->anchoredPosition() +
                                  (vertical ? Vector2(0.0f, -_listLength) : Vector2(_listLength, 0.0f)));
        ItemList.erase(ItemList.begin());
        ItemList.push_back(first);
    }
}

// Passing both values to SetListPosition brings back the same window and scroll offset as long as
// the data count is unchanged.
RingList::RingListPosition RingList::CurrentPosition() const {
    return {_firstDataIndex, ContentRect ? std::optional<Vector2>(ContentRect->anchoredPosition()) : std::nullopt};
}

}  // namespace TB::QL
