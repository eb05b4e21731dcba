#pragma once

#include <string>

#include "engine/ui/UIBuilder.h"

namespace engine {
class Camera;
class Transform;
}

namespace TB::QL::Core {

// A camera of its own over the scenes and a canvas it draws, as the shell's app-wide UI (loader,
// popups, screen cover, eye shield) is built: an orthographic camera at `depth` that keeps what
// is drawn below it and draws only its canvas, and a 1920 x 1080 canvas that scales with the screen.
struct UIOverlay {
    engine::Camera* camera = nullptr;
    engine::ui::UINode canvas;

    static UIOverlay Create(engine::Transform* parent, float depth, float match = 0.5f);
    // A scene's own screen: root objects "<name>Camera" at depth 0, under the app-wide UI and the
    // framework's popups, and "<name>Canvas" drawn by it. Its camera sees the scene's world too.
    static UIOverlay CreateForScene(const std::string& name);

    // The layer of a canvas whose camera draws nothing else.
    static constexpr int CanvasLayer = engine::ui::UIBuilder::OverlayLayer;
    // Keeps the camera to its canvas. A camera sees every layer otherwise, and draws the world
    // again from where it stands: over the screens under it and past the world camera's moves.
    void KeepToCanvas() const;
};

}  // namespace TB::QL::Core
