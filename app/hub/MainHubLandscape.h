#pragma once

#include "engine/ui/UIBuilder.h"

namespace engine {
class Camera;
}

namespace TB::QL::MainHub {

class MainModule;

// The hub's landscape under its buttons: the sky (the camera's colour; a clear image over it
// still takes the taps that miss every button, so they never reach a scene left behind), clouds
// drifting behind the hills, the meadow, and the decorations in front: the bird that flies when
// tapped, the crab's easter egg on the beach and the main module's train. The art is the
// content's Hub/Decorations clips and pictures; a decoration is tapped through a clear button
// over it, which moves with it.
class MainHubLandscape {
public:
    static constexpr const char* ArtFolder = "Hub/Decorations/";
    // Drawn behind the canvas (clouds) and in front of it (the decorations).
    static constexpr int BehindSortingOrder = -1;
    static constexpr int FrontSortingOrder = 1;

    static void Place(engine::Camera* camera, const engine::ui::UINode& canvas, MainModule* mainModule);
};

}  // namespace TB::QL::MainHub
