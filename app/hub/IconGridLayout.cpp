/*
 * Spaces the icons by counting just the active ones, so hiding one closes its gap: with offset x
 * 100 and the second of three hidden, the third stands 100 from the first.
 */
#include "app/hub/IconGridLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::MainHub {

void IconGridLayout::ArrangeIcons() {
    if (icons.empty() || !icons.front()) return;
    if (!_origin) _origin = icons.front()->localPosition();
    const engine::Vector3 origin = *_origin;
    int k = 0;
    for (const auto& icon : icons) {
        if (!icon || !icon->gameObject()->activeSelf()) continue;
        icon->SetLocalPosition(origin + engine::Vector3(offset.x * static_cast<float>(k), offset.y * static_cast<float>(k), 0.0f));
        ++k;
    }
}

}  // namespace TB::QL::MainHub
