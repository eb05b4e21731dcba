#pragma once

#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/math/Color.h"
#include "engine/vector/PathFlattener.h"
#include "engine/vector/Tessellator.h"
#include "engine/vector/VectorPath.h"

namespace engine::vector {

enum class LineCap { Butt = 0, Round = 1, Square = 2 };
enum class LineJoin { Miter = 0, Round = 1, Bevel = 2 };

// How a path's outline is drawn: its width, ends, corners and dashes (in path units), and its
// colour. A dash pattern of an odd count repeats twice, as SVG reads it; an empty one (or one
// that sums to nothing) draws the line whole.
struct StrokeSettings {
    float width = 1.0f;
    LineCap cap = LineCap::Butt;
    LineJoin join = LineJoin::Miter;
    float miterLimit = 4.0f;
    std::vector<float> dashes;
    float dashOffset = 0.0f;
    float tolerance = PathFlattener::DefaultTolerance;
    Color32 color = Color32(0, 0, 0, 255);
};

// Draws the outlines of paths into meshes: every segment becomes a quad, every corner a miter,
// bevel or round piece, every open end its cap, and the pieces are filled together under the
// non-zero rule, so their overlaps are covered once (a translucent stroke stays even). A contour
// that ends where it starts is taken as closed (joined there, no caps). Paths are y down and
// meshes y up, as the path filler has them. Keeps its scratch between strokes. Main thread only.
class PathStroker {
public:
    // A line that would cut into more dashes than this is drawn whole.
    static constexpr size_t MaxDashes = 4096;

    // The pieces that cover the stroke, each wound the same way (positive area in y-down terms).
    static void Outline(const VectorPath& path, const StrokeSettings& settings, std::vector<Polygon>& pieces);

    // Adds the stroke to the mesh, after what it holds; false (the mesh as it was) for a stroke
    // too complex to fill.
    bool Append(const VectorPath& path, const StrokeSettings& settings, Mesh& mesh);

private:
    std::vector<Polygon> _pieces;
    Tessellator _tessellator;
    Tessellator::Result _result;
    std::vector<Vector3> _vertices;
};

}  // namespace engine::vector
