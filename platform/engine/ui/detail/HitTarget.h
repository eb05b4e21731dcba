#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace engine::ui {
class Canvas;
class Graphic;
}

namespace engine::ui::detail {

// A graphic's hit area as the last UI pass left it: its screen bounds for a quick rejection, and
// the way back into its own rect for the exact test.
struct HitTarget {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // screen bounds
    Matrix4x4 worldToLocal;
    Rect rect;       // local
    int clip = -1;   // innermost mask around it, or -1
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;      // the nearest canvas (its raycaster reports the hit)
    Canvas* root = nullptr;        // the root canvas (it sees the point through its camera)
    // Sort keys, highest on top: overlay before cameras, then sorting order, render order, depth.
    bool overlay = false;
    float cameraDepth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int renderOrder = 0;
    int depth = 0;
    // What a move of it is checked against: the culling rect above it, and whether reversed
    // graphics are ignored; and its place in the merged list of every canvas.
    bool culls = false;
    Rect cullRect;
    bool ignoreReversed = true;
    int global = -1;
};

// Where the last walk left a graphic.
struct HitSlot {
    int hit = -1;  // in its root canvas's hits, or -1
    bool culls = false;
};

// A mask's rect, which hits inside it must also lie in.
struct HitClip {
    Matrix4x4 worldToLocal;
    Rect rect;
    int parent = -1;
};

// What a root canvas was last fitted to, so unchanged frames do nothing.
struct CanvasDrive {
    bool valid = false;
    int mode = 0;
    float scale = 0;
    Vector2 size;
    Vector3 position;
    Quaternion rotation;
    Vector3 localScale;
};

}  // namespace engine::ui::detail
