/*
 * Turns layer names into the stored ID and back through SortingLayer, and clamps the order, so
 * that 40000 becomes 32767.
 */
#include "engine/graphics/DrawingOrder.h"

#include <algorithm>

#include "engine/graphics/SortingLayer.h"

namespace engine {

std::string DrawingOrder::sortingLayerName() const { return SortingLayer::IDToName(_sortingLayerID); }

void DrawingOrder::SetSortingLayerName(const std::string& name) { _sortingLayerID = SortingLayer::NameToID(name); }

void DrawingOrder::SetSortingOrder(int order) { _sortingOrder = std::clamp(order, -32768, 32767); }

}  // namespace engine
