/*
 * Switches a renderer between the drawings of a list. Each way of switching sets _index and then
 * calls Show; an empty list is left alone, which also avoids a modulo by zero.
 */
#include "app/activities/SVGSwitchTriger.h"

#include "engine/core/Random.h"
#include "engine/vector/VectorGraphicCache.h"

namespace TB::QL::Utils {

void SVGSwitchTriger::Awake() {
    // A renderer assigned beforehand is kept.
    if (!targetSVG) targetSVG = engine::Ref<engine::vector::VectorRenderer>(GetComponent<engine::vector::VectorRenderer>());
}

void SVGSwitchTriger::Triger() {
    if (svgAssetList.empty()) return;
    const int count = static_cast<int>(svgAssetList.size());
    // The random draw may pick the current index again.
    _index = RandomChange ? engine::Random::Range(0, count) : (_index + 1) % count;
    Show();
}

void SVGSwitchTriger::Next() {
    if (svgAssetList.empty()) return;
    _index = (_index + 1) % static_cast<int>(svgAssetList.size());
    Show();
}

void SVGSwitchTriger::SetIndex(int index) {
    if (svgAssetList.empty()) return;
    const int count = static_cast<int>(svgAssetList.size());
    // The remainder of a negative number is negative, hence the added count: with 4 drawings, -1
    // gives 3 and 5 gives 1.
    _index = ((index % count) + count) % count;
    Show();
}

void SVGSwitchTriger::Show() {
    if (!targetSVG) return;
    targetSVG->SetVectorGraphics(engine::vector::VectorGraphicCache::Find(svgAssetList[static_cast<std::size_t>(_index)].path));
}

}  // namespace TB::QL::Utils
