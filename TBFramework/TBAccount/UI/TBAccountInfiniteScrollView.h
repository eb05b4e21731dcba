#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace TB::Account::UI {

// Turns a one-direction scroll view into an endless loop: an item that scrolls out past half the
// loop (plus a threshold on the leading side) jumps to the other end. Needs at least two items,
// whose distance is the loop's step. Its owner calls Initialize once before the list scrolls.
class TBAccountInfiniteScrollView : public engine::Behaviour {
public:
    float _treshold = 100.0f;
    std::vector<engine::Ref<engine::RectTransform>> items;

    void Initialize();
    void OnScroll(engine::Vector2 position);

private:
    void SetUpAtFirstScroll();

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
    int _itemCount = 0;
    float _recordOffsetX = 0.0f;
    float _recordOffsetY = 0.0f;
};

}  // namespace TB::Account::UI
