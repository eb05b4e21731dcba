#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Graphic;
}

namespace TBCommon {

// The step of a spinner made of a ring of graphics: every graphic takes the tint's red, green and
// blue (keeping its own alpha), then the colours move one place along the ring, the last one's
// to the first. Missing graphics are skipped.
struct TBColorRing {
    static void Step(const std::vector<engine::Ref<engine::ui::Graphic>>& images, const engine::Color& tint);
};

}  // namespace TBCommon
