/*
 * Moves a row of objects along x and carries those that pass a border to the other end.
 * SetScrollObjects lays out the row and its borders and must come first; Scroll then shifts the
 * objects, reports the offset and lets CheckBounds wrap and report the strays.
 */
#include "app/utils/LoopScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace TB::QL::Utils {

// The extra object covers the gap while another wraps: width 10 with objects of 3 gives 4 + 1 = 5.
int LoopScroller::CalculateObjectCount(float objectWidth, float desiredScrollerWidth) {
    if (!(objectWidth > 0.0f)) return 0;
    return static_cast<int>(std::ceil(desiredScrollerWidth / objectWidth)) + 1;
}

void LoopScroller::SetScrollObjects(const std::vector<engine::Transform*>& objects, float objectWidth,
                                    bool moveFirstObjectToCenter) {
    _scrollObjects.assign(objects.begin(), objects.end());
    _scrollerHalfWidth = static_cast<float>(objects.size()) * objectWidth * 0.5f;
    // The borders lie one row width apart, both 0.1 to the right: 4 objects of width 2 start at
    // -4, -2, 0 and 2, with borders -3.9 and 4.1.
    _leftBoarder = 0.1f - _scrollerHalfWidth;
    _rightBoarder = _scrollerHalfWidth + 0.1f;
    _datas.clear();
    for (size_t i = 0; i < objects.size(); ++i) {
        engine::Vector3 p = objects[i]->localPosition();
        p.x = static_cast<float>(i) * objectWidth - _scrollerHalfWidth;
        objects[i]->SetLocalPosition(p);
        _datas.push_back({objects[i], 0});
    }
    // The first object stands at minus the half width, so this brings it to 0; the division
    // cancels the factor Scroll applies. It raises the scroll events too.
    if (moveFirstObjectToCenter && scrollFactor != 0.0f) Scroll(_scrollerHalfWidth / scrollFactor);
}

void LoopScroller::Scroll(float baseOffset) {
    const float offset = scrollFactor * baseOffset;
    for (const auto& object : _scrollObjects) {
        if (!object) continue;
        engine::Vector3 p = object->localPosition();
        p.x += offset;
        object->SetLocalPosition(p);
    }
    if (!OnScrollEvent.empty()) OnScrollEvent.Invoke(baseOffset);
    CheckBounds(offset);
}

void LoopScroller::CheckBounds(float offset) {
    // Destroyed objects must go before the sort, which dereferences every entry.
    std::erase_if(_datas, [](const Data& d) { return !d.T; });
    auto byX = [](const Data& a, const Data& b) { return a.T->position().x < b.T->position().x; };
    std::sort(_datas.begin(), _datas.end(), byX);
    const float s = offset >= 0.0f ? 1.0f : -1.0f;
    bool warped = false;
    const int count = static_cast<int>(_datas.size());
    for (int n = 0; n < count && _scrollerHalfWidth > 0.0f; ++n) {
        // Starts at the end the row moves towards; as the entries are sorted, the first one inside
        // the border ends the search.
        Data& data = _datas[static_cast<size_t>(offset < 0.0f ? n : count - 1 - n)];
        const float x = data.T->position().x;
        const float excess = offset < 0.0f ? _leftBoarder - x : x - _rightBoarder;
        if (!(excess > 0.0f)) break;
        // Whole row widths (twice the half width), rounded up.
        const int k = static_cast<int>(std::ceil(excess / _scrollerHalfWidth * 0.5f));
        if (k <= 0) continue;
        data.WarpCount = static_cast<int>(s) * k;
        engine::Vector3 p = data.T->localPosition();
        p.x = x - _scrollerHalfWidth * s * static_cast<float>(k) * 2.0f;
        data.T->SetLocalPosition(p);
        warped = true;
    }
    std::sort(_datas.begin(), _datas.end(), byX);
    if (!warped) return;
    if (!OnObjectWarp.empty()) OnObjectWarp.Invoke(_datas);
    // Cleared after the event, so that the next report holds its own wraps alone.
    for (auto& data : _datas) data.WarpCount = 0;
}

}  // namespace TB::QL::Utils
