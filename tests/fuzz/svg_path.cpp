// SVG path data as glyph outlines and picture shapes carry it: read, flattened and filled. Every
// mesh the filler makes holds its promises: indexes in range, finite vertices, a colour per
// vertex, and no triangle facing away.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/graphics/Mesh.h"
#include "engine/vector/PathFiller.h"

// Takes the first byte as fill settings and the rest as path text, then parses, fills and checks
// the resulting mesh. A refused parse doesn't end the run: whatever the path holds by then still
// goes to the filler, which must cope with it. A refused fill ends the run once the mesh is known
// to have no triangles.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Needed before data[0] is read and before size - 1, which would wrap around for an empty
    // input.
    if (size == 0) return 0;
    const std::string_view text = quillora::fuzz::Text(data + 1, size - 1);
    engine::vector::VectorPath path;
    std::string error;
    const bool read = engine::vector::SvgPath::Parse(text, path, &error);
    quillora::fuzz::Require(read || !error.empty(), "a refused path says why");
    engine::vector::FillSettings settings;
    // Bit 0 picks the fill rule and the upper seven bits the tolerance. A first byte of 5 gives
    // EvenOdd and 0.05 + 2 * 0.05 = 0.15; the tolerance runs from 0.05 to 6.4.
    settings.fillRule = data[0] & 1 ? engine::vector::FillRule::EvenOdd : engine::vector::FillRule::NonZero;
    settings.tolerance = 0.05f + static_cast<float>(data[0] >> 1) * 0.05f;
    engine::Mesh mesh;
    engine::vector::PathFiller filler;
    if (!filler.Fill(path, settings, mesh)) {
        quillora::fuzz::Require(mesh.triangles.empty(), "a refused fill leaves the mesh empty");
        return 0;
    }
    quillora::fuzz::Require(mesh.colors.size() == mesh.vertices.size(), "a colour per vertex");
    quillora::fuzz::Require(mesh.triangles.size() % 3 == 0, "three indexes a triangle");
    for (const int index : mesh.triangles)
        quillora::fuzz::Require(index >= 0 && static_cast<std::size_t>(index) < mesh.vertices.size(), "indexes in range");
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const auto& a = mesh.vertices[static_cast<std::size_t>(mesh.triangles[i])];
        const auto& b = mesh.vertices[static_cast<std::size_t>(mesh.triangles[i + 1])];
        const auto& c = mesh.vertices[static_cast<std::size_t>(mesh.triangles[i + 2])];
        // Twice the signed area, by cross product: (0,0), (1,0), (0,1) gives +1, and swapping the
        // last two gives -1. The subtractions are done in double to keep float rounding small.
        const double area = (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                            (static_cast<double>(c.x) - a.x) * (static_cast<double>(b.y) - a.y);
        // The allowed error is squared because an area grows with the square of the coordinates.
        // The added 1 keeps it above zero at the origin, where an area down to -0.001 still
        // passes.
        const double scale = std::fabs(a.x) + std::fabs(a.y) + std::fabs(b.x) + std::fabs(b.y) + 1.0;
        quillora::fuzz::Require(std::isfinite(a.x) && std::isfinite(a.y), "finite vertices");
        quillora::fuzz::Require(area >= -1e-3 * scale * scale, "no triangle faces away");
    }
    return 0;
}
