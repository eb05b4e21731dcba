#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "TBFramework/vectorgraphics/SVGSettings.h"
#include "engine/graphics/Mesh.h"

namespace TB::VectorGraphics {

// Turns a baked blob back into a mesh the vector renderer draws. The settings it carries become
// the importer's settings for later imports.
class SVGConverter {
public:
    // An empty record (wrong magic) or unreadable data: SVGFormatError.
    static std::shared_ptr<engine::Mesh> LoadSVGImage(std::span<const std::uint8_t> rawData);
    static SVGSettings& GlobalSettings();
};

}  // namespace TB::VectorGraphics
