#pragma once

#include "engine/graphics/RenderTexture.h"
#include "engine/render/SceneRenderer.h"

namespace engine::render {

// The engine's renderer, as the runner and tests use it. Install hooks it into the engine:
// UI sprites learn their sizes from the content's pictures, Camera::Render draws through it,
// and (with realFonts) text layout measures with the default font. Frames are drawn only when
// asked for (a window presenting, a screenshot due): headless runs draw nothing. Main thread
// only.
class RenderSystem {
public:
    static void Install(bool realFonts = true);
    static bool installed();

    // Draws the screen (Screen's size) and answers the picture, row 0 at the bottom.
    static RenderTexture& RenderFrame();
    // The last frame drawn (Screen's size when none was).
    static RenderTexture& screen();
    static SceneRenderer& renderer();

    // Back to not installed. Registered with StaticState.
    static void Reset();
};

}  // namespace engine::render
