#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A triangle list in an object's own space: positions, a colour and a texture coordinate per
// vertex (either list may be left empty: white, and (0, 0)), and three vertex indexes per
// triangle. Vector shapes are triangulated into one. Main thread only.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Color32> colors;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    void Clear() {
        vertices.clear();
        colors.clear();
        uv.clear();
        triangles.clear();
    }
    // The box around every vertex (empty mesh: a zero box at the origin).
    Bounds bounds() const;
};

}  // namespace engine
