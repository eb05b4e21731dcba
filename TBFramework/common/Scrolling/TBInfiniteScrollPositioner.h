#pragma once

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {
class ContentSizeFitter;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace engine::ui

namespace TBCommon {

// Makes the items of a scroll area wrap around, so that it scrolls in one direction without end:
// an item that leaves by more than half the row is moved a whole row over and becomes the first
// (or last) child. Nothing happens until Initialize; the content's layout components are switched
// off at the first scroll and stay off. Main thread only.
class TBInfiniteScrollPositioner : public engine::ui::UIBehaviour {
public:
    static inline const std::string ClassName = "TBInfiniteScrollPositioner";

    bool InitializeOnAwake = false;

    void Initialize();
    void OnScroll(engine::Vector2 normalizedPosition);
    void DisableGridComponents();

    const std::vector<engine::Ref<engine::RectTransform>>& Items() const { return items; }

private:
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::ui::ContentSizeFitter> _contentSizeFitter;
    engine::Ref<engine::ui::VerticalLayoutGroup> _verticalLayoutGroup;
    engine::Ref<engine::ui::HorizontalLayoutGroup> _horizontalLayoutGroup;
    engine::Ref<engine::ui::GridLayoutGroup> _gridLayoutGroup;
    bool _isVertical = false;
    bool _isHorizontal = false;
    float _disableMarginX = 0.0f;
    float _disableMarginY = 0.0f;
    bool _hasDisabledGridComponents = false;
    std::vector<engine::Ref<engine::RectTransform>> items;
    engine::Vector2 _newAnchoredPosition;
    float _treshold = 100.0f;
    int _itemCount = 0;
    float _recordOffsetX = 0.0f;
    float _recordOffsetY = 0.0f;
    engine::Delegate<void(engine::Vector2)> _onScroll;
};

}  // namespace TBCommon
