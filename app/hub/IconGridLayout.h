#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace TB::QL::MainHub {

// Lays out the bottom buttons: the k-th active icon goes to the first icon's place plus k times
// `offset`; inactive icons keep theirs. Places and offset are in the icons' parent's space (the
// row), so the row keeps its shape however the canvas is scaled. The first icon's place is taken
// at the first arrangement and kept: the icons move afterwards (the layout itself, the appear
// animation), and a row laid out from where an icon happens to stand would not come back to its
// own shape. Main thread only.
class IconGridLayout : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> icons;
    engine::Vector2 offset;

    void ArrangeIcons();

protected:
    void Start() override { ArrangeIcons(); }

private:
    std::optional<engine::Vector3> _origin;
};

}  // namespace TB::QL::MainHub
