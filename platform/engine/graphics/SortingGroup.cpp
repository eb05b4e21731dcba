/*
 * Clones a sorting group onto another object, carrying over its drawing order and enabled flag.
 */
#include "engine/graphics/SortingGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

Component* SortingGroup::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<SortingGroup>();
    CopyDrawingOrderTo(*clone);
    clone->_enabled = _enabled;
    return clone;
}

}  // namespace engine
