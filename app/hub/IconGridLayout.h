#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}

namespace TB::QL::MainHub {

// Lays out the bottom buttons: the k-th active icon goes to the first icon's place plus k times
// `offset`; inactive icons keep theirs. Places and offset are in the icons' parent's space (the
// row), so the row keeps its shape however the canvas is scaled. Main thread only.
class IconGridLayout : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> icons;
    engine::Vector2 offset;

    void ArrangeIcons();

protected:
    void Start() override { ArrangeIcons(); }
};

}  // namespace TB::QL::MainHub
