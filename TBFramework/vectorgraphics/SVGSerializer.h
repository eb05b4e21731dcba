#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "TBFramework/vectorgraphics/SVGSettings.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace TB::VectorGraphics {

// A triangulated vector drawing: every part may be missing.
struct SVGData {
    std::optional<SVGSettings> Settings;
    std::optional<std::vector<engine::Vector3>> Vertices;
    std::optional<std::vector<engine::Color32>> Colors32;
    std::optional<std::vector<engine::Vector2>> Uv;
    std::optional<std::vector<engine::Vector2>> Uv2;
    std::optional<std::vector<engine::Vector3>> Normals;
    std::optional<std::vector<std::vector<int>>> Triangles;
};

// A blob that cannot be read: cut short, a count larger than the data, an index outside the
// vertices or a chunk id it does not know.
class SVGFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The binary form of a baked mesh: "Mesh", version 1, the vertices, then chunks up to `End`.
class SVGSerializer {
public:
    static constexpr std::uint32_t magic = 1752393037;
    static constexpr int version = 1;
    enum class EChunkID : std::uint8_t { End = 0, Normals = 1, Colors = 2, UV = 3, UV2 = 4, Triangles = 5, Settings = 6 };

    static std::vector<std::uint8_t> SerializeMesh(const SVGData& aSvg);
    // A wrong magic reads as an empty record; anything else unreadable throws SVGFormatError.
    static SVGData DeserializeMesh(std::span<const std::uint8_t> aData);
};

}  // namespace TB::VectorGraphics
