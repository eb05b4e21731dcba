#pragma once

#include "engine/math/Vector2.h"

namespace TB::VectorGraphics {

// The import settings a baked mesh carries.
struct SVGSettings {
    int SVGFormat = 1;      // 0 opaque, 1 transparent, 2 UI
    int UseGradients = 1;   // 0 always, 1 auto, 2 never
    bool Antialiasing = false;
    float Scale = 0.027f;
    engine::Vector2 PivotPoint{0.5f, 0.5f};
    bool IgnoreSVGCanvas = true;
};

}  // namespace TB::VectorGraphics
