/*
 * Gives a scroll area an endless row by moving items that have left on one side over to the other.
 * Initialize collects the content's children and starts listening; the first scroll event measures
 * the spacing and freezes the layout, and every scroll event then checks the items one by one. The
 * list and the count are taken once, so the content has to be filled before Initialize, and
 * children added afterwards do not wrap.
 */
#include "TBFramework/common/Scrolling/TBInfiniteScrollPositioner.h"

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace TBCommon {
namespace {

const std::string Tag = "<color=cyan>" + TBInfiniteScrollPositioner::ClassName + "</color>";

void LogError(const std::string& message) {
    TB::Base::TBLogger::Log(engine::LogType::Error, Tag, "<color=red>" + message + "</color>");
}

}  // namespace

void TBInfiniteScrollPositioner::Initialize() {
    _scrollRect = GetComponent<engine::ui::ScrollRect>();
    if (!_scrollRect) {
        LogError("Infinite Scroll => No ScrollRect component found");
        return;
    }
    engine::RectTransform* content = _scrollRect->content();
    if (!content) return;
    if (content->childCount() == 1) {
        TB::Base::TBLogger::Log(Tag, "Only one element found. Scroll will get locked");
        return;
    }
    _onScroll = engine::Bind(this, &TBInfiniteScrollPositioner::OnScroll);
    _scrollRect->onValueChanged().AddListener(_onScroll);
    // The other movement types hold or pull the content back at its ends, which would stop an
    // endless scroll.
    _scrollRect->SetMovementType(engine::ui::ScrollRect::MovementType::Unrestricted);
    items.clear();
    for (int i = 0; i < content->childCount(); ++i)
        items.emplace_back(static_cast<engine::RectTransform*>(content->GetChild(i)));
    engine::GameObject* contentObject = content->gameObject();
    _verticalLayoutGroup = contentObject->GetComponent<engine::ui::VerticalLayoutGroup>();
    _horizontalLayoutGroup = contentObject->GetComponent<engine::ui::HorizontalLayoutGroup>();
    _gridLayoutGroup = contentObject->GetComponent<engine::ui::GridLayoutGroup>();
    _contentSizeFitter = contentObject->GetComponent<engine::ui::ContentSizeFitter>();
    _isHorizontal = _scrollRect->horizontal();
    _isVertical = _scrollRect->vertical();
    if (_isHorizontal && _isVertical) {
        LogError("Infinite Scroll doesn't support scrolling in both directions, please choose one direction "
                 "(horizontal or vertical)");
    }
    _itemCount = content->childCount();
    if (_itemCount == 0) _scrollRect->SetEnabled(false);
}

void TBInfiniteScrollPositioner::DisableGridComponents() {
    if (items.size() >= 2) {
        if (_isVertical) {
            // Both spacings come out positive for a row running down or to the right, since y
            // falls downwards. Five items 120 apart give a margin of 300, half the row of 600.
            // With fewer than two items, spacing and margin stay 0.
            _recordOffsetY = items[0]->anchoredPosition().y - items[1]->anchoredPosition().y;
            _disableMarginY = _recordOffsetY * static_cast<float>(_itemCount) * 0.5f;
        }
        if (_isHorizontal) {
            _recordOffsetX = items[1]->anchoredPosition().x - items[0]->anchoredPosition().x;
            _disableMarginX = _recordOffsetX * static_cast<float>(_itemCount) * 0.5f;
        }
    }
    // A layout group left on would put moved items back into the slots of their sibling order at
    // its next rebuild.
    if (_verticalLayoutGroup) _verticalLayoutGroup->SetEnabled(false);
    if (_horizontalLayoutGroup) _horizontalLayoutGroup->SetEnabled(false);
    if (_gridLayoutGroup) _gridLayoutGroup->SetEnabled(false);
    if (_contentSizeFitter) _contentSizeFitter->SetEnabled(false);
    _hasDisabledGridComponents = true;
}

void TBInfiniteScrollPositioner::OnScroll(engine::Vector2 /*normalizedPosition*/) {
    if (!_scrollRect) return;
    if (!_hasDisabledGridComponents) DisableGridComponents();
    engine::RectTransform* content = _scrollRect->content();
    const float row = static_cast<float>(_itemCount);
    for (const auto& ref : items) {
        // The list is separate from the child order, so reordering children below does not disturb
        // this loop. A destroyed item is skipped.
        engine::RectTransform* item = ref.get();
        if (!item) continue;
        const engine::Vector3 p = _scrollRect->transform()->InverseTransformPoint(item->position());
        engine::Vector2 anchored = item->anchoredPosition();
        if (_isHorizontal) {
            // With five items 120 apart, an item at 401 is past 300 + 100 and lands at -199, while
            // one at -301 lands at 299. Neither landing place meets the opposite test, so an item
            // does not jump back and forth. This needs the content and the scroll area to share
            // one scale.
            if (p.x > _disableMarginX + _treshold) {
                anchored.x -= _recordOffsetX * row;
                item->SetAnchoredPosition(anchored);
                content->GetChild(content->childCount() - 1)->SetAsFirstSibling();
            } else if (p.x < -_disableMarginX) {
                anchored.x += _recordOffsetX * row;
                item->SetAnchoredPosition(anchored);
                content->GetChild(0)->SetAsLastSibling();
            }
        }
        if (_isVertical) {
            if (p.y > _disableMarginY + _treshold) {
                anchored.y -= _recordOffsetY * row;
                item->SetAnchoredPosition(anchored);
                content->GetChild(content->childCount() - 1)->SetAsFirstSibling();
            } else if (p.y < -_disableMarginY) {
                anchored.y += _recordOffsetY * row;
                item->SetAnchoredPosition(anchored);
                content->GetChild(0)->SetAsLastSibling();
            }
        }
    }
}

}  // namespace TBCommon
