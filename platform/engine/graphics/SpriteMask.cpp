/*
 * Keeps a list of the masks that exist and tests whether a drawing position lies in a mask's
 * range.
 */
#include "engine/graphics/SpriteMask.h"

#include <algorithm>

#include "engine/graphics/SortingLayer.h"

namespace engine {
namespace {

std::vector<SpriteMask*>& Registry() {
    static std::vector<SpriteMask*> masks;
    return masks;
}

}  // namespace

SpriteMask::SpriteMask() { Registry().push_back(this); }

SpriteMask::~SpriteMask() { std::erase(Registry(), this); }

const std::vector<SpriteMask*>& SpriteMask::all() { return Registry(); }

void SpriteMask::SetPixelsPerUnit(float value) {
    if (value > 0.0f) _pixelsPerUnit = value;
}

void SpriteMask::SetAlphaCutoff(float value) { _alphaCutoff = std::clamp(value, 0.0f, 1.0f); }

// The back end is excluded and the front end included. With back at layer value 0, order 2 and
// front at value 1, order 5, order 3 on layer 0 is masked but order 2 is not; on layer 1 order 5
// is, 6 is not.
bool SpriteMask::Masks(int layerValue, int order) const {
    if (!_isCustomRangeActive) return true;
    const int back = SortingLayer::GetLayerValueFromID(_backSortingLayerID);
    const int front = SortingLayer::GetLayerValueFromID(_frontSortingLayerID);
    const bool afterBack = layerValue != back ? layerValue > back : order > _backSortingOrder;
    const bool notAfterFront = layerValue != front ? layerValue < front : order <= _frontSortingOrder;
    return afterBack && notAfterFront;
}

}  // namespace engine
