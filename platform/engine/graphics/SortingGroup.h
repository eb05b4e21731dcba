#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/DrawingOrder.h"

namespace engine {

// Draws an object and everything below it as one, at its own sorting layer and order: the
// renderers inside are ordered among themselves only. Main thread only.
class SortingGroup : public Component, public DrawingOrder {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    Component* CloneInto(GameObject& copy) const override;

private:
    bool _enabled = true;
};

}  // namespace engine
