/*
 * Makes a list loop by moving items from one end to the other as it scrolls. Initialize collects
 * the items and layout components and listens to the scroll rect. The first scroll event measures
 * the spacing and switches the layout off, and from then on each event shifts the items that have
 * passed a margin by one full loop length.
 */
#include "TBFramework/TBAccount/UI/TBAccountInfiniteScrollView.h"

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::Account::UI {

namespace {
constexpr const char* Tag = "TBAccountInfiniteScrollView";
}

void TBAccountInfiniteScrollView::Initialize() {
    _scrollRect = GetComponent<engine::ui::ScrollRect>();
    if (!_scrollRect) {
        Core::TBAccountLogger::LogError(Tag, "Infinite Scroll => No ScrollRect component found");
        return;
    }
    _scrollRect->onValueChanged().AddListener(
        engine::ui::UIEvent<engine::Vector2>::Handler(this, [this](engine::Vector2 position) { OnScroll(position); }));
    // Unrestricted, because looping items leave the content's original bounds, where another
    // movement type would hold or pull back the scroll.
    _scrollRect->SetMovementType(engine::ui::ScrollRect::MovementType::Unrestricted);
    items.clear();
    auto* content = _scrollRect->content();
    if (content) {
        for (int i = 0; i < content->childCount(); ++i)
            items.emplace_back(engine::RectTransform::Ensure(content->GetChild(i)->gameObject()));
        _verticalLayoutGroup = content->GetComponent<engine::ui::VerticalLayoutGroup>();
        _horizontalLayoutGroup = content->GetComponent<engine::ui::HorizontalLayoutGroup>();
        _gridLayoutGroup = content->GetComponent<engine::ui::GridLayoutGroup>();
        _contentSizeFitter = content->GetComponent<engine::ui::ContentSizeFitter>();
    }
    _isVertical = _scrollRect->vertical();
    _isHorizontal = _scrollRect->horizontal();
    if (_isVertical && _isHorizontal)
        Core::TBAccountLogger::LogError(Tag, "Infinite Scroll doesn't support scrolling in both directions, plase choose one "
                                             "direction (horizontal or vertical)");
    // Fixed here together with the item list: children added to the content later are neither
    // looped nor counted in the loop length.
    _itemCount = content ? content->childCount() : 0;
}

// Spacing is read from the first two items, so this has to happen while the positions given by the
// layout still stand, before the layout components are switched off below.
void TBAccountInfiniteScrollView::SetUpAtFirstScroll() {
    _hasDisabledGridComponents = true;
    if (items.size() >= 2 && items[0] && items[1]) {
        if (_isVertical) {
            // Lists run downwards, so first minus second is positive. Items at y -50 and -150 give
            // an offset of 100; with 5 items the margin is 250, half the loop length of 500.
            _recordOffsetY = items[0]->anchoredPosition().y - items[1]->anchoredPosition().y;
            _disableMarginY = _recordOffsetY * static_cast<float>(_itemCount) / 2.0f;
        }
        if (_isHorizontal) {
            _recordOffsetX = items[1]->anchoredPosition().x - items[0]->anchoredPosition().x;
            _disableMarginX = _recordOffsetX * static_cast<float>(_itemCount) / 2.0f;
        }
    }
    // An enabled layout group would place the items by child order again and undo the shifts made
    // in OnScroll.
    if (_verticalLayoutGroup) _verticalLayoutGroup->SetEnabled(false);
    if (_horizontalLayoutGroup) _horizontalLayoutGroup->SetEnabled(false);
    if (_gridLayoutGroup) _gridLayoutGroup->SetEnabled(false);
    if (_contentSizeFitter) _contentSizeFitter->SetEnabled(false);
}

void TBAccountInfiniteScrollView::OnScroll(engine::Vector2) {
    if (!_scrollRect) return;
    if (!_hasDisabledGridComponents) SetUpAtFirstScroll();
    auto* content = _scrollRect->content();
    if (!content || content->childCount() == 0) return;
    auto* view = _scrollRect->gameObject()->transform();
    const float loopX = _recordOffsetX * static_cast<float>(_itemCount);
    const float loopY = _recordOffsetY * static_cast<float>(_itemCount);
    // Walks the stored list and not the content's children, so reordering siblings inside the loop
    // does not disturb the iteration.
    for (const auto& item : items) {
        if (!item) continue;
        // Measured in the view's space, which includes how far the content has scrolled; the
        // anchored position alone does not change with scrolling.
        const auto p = view->InverseTransformPoint(item->position());
        auto at = item->anchoredPosition();
        if (_isHorizontal) {
            // With a spacing of 100 and 5 items, an item at -260 is past the margin of 250 and
            // moves by 500 to 240. The extra threshold on this side keeps an item just moved from
            // one end from qualifying at once for a move back.
            if (p.x > _disableMarginX + _treshold) {
                item->SetAnchoredPosition({at.x - loopX, at.y});
                content->GetChild(content->childCount() - 1)->SetAsFirstSibling();
            } else if (p.x < -_disableMarginX) {
                item->SetAnchoredPosition({at.x + loopX, at.y});
                content->GetChild(0)->SetAsLastSibling();
            }
        }
        if (_isVertical) {
            if (p.y > _disableMarginY + _treshold) {
                item->SetAnchoredPosition({at.x, at.y - loopY});
                content->GetChild(content->childCount() - 1)->SetAsFirstSibling();
            } else if (p.y < -_disableMarginY) {
                item->SetAnchoredPosition({at.x, at.y + loopY});
                content->GetChild(0)->SetAsLastSibling();
            }
        }
    }
}

}  // namespace TB::Account::UI
