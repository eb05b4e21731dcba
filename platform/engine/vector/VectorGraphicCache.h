#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/vector/SvgDocument.h"

namespace engine::vector {

// Vector pictures by resource name ("Pictures/Apple" for content/Resources/Pictures/Apple.svg),
// read once and kept; pictures made in code are registered under a name of their own. A picture
// that is missing or cannot be read is logged once (with the reason) and answers none from then
// on. Main thread only.
class VectorGraphicCache {
public:
    static std::shared_ptr<const VectorGraphic> Find(std::string_view name);
    static void Register(std::string name, std::shared_ptr<const VectorGraphic> graphic);
    // Forgets every picture. Registered with StaticState.
    static void Reset();
};

}  // namespace engine::vector
