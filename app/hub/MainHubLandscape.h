#pragma once

#include "engine/ui/UIBuilder.h"

namespace engine {
class Camera;
}

namespace TB::QL::MainHub {

class MainModule;

// The hub's landscape under its buttons: the sky (the camera's colour; a clear image over it
// still takes the taps that miss every button, so they never reach a scene left behind), clouds
// drifting behind the hills, the meadow, and the decorations in front of the landscape: the bird
// that flies when tapped, the crab's easter egg on the beach and the main module's train. The art
// is the content's Hub/Decorations clips and pictures; a decoration is tapped through a clear
// button over it, which moves with it.
class MainHubLandscape {
public:
    static constexpr const char* ArtFolder = "Hub/Decorations/";
    // The drawing order under the hub's canvas (order 0, its buttons): clouds behind the hills,
    // the landscape's own canvas, then the decorations (a decoration's details one above it). A
    // decoration never lies over a button.
    static constexpr int CloudSortingOrder = -4;
    static constexpr int LandscapeSortingOrder = -3;
    static constexpr int DecorationSortingOrder = -2;

    static void Place(engine::Camera* camera, const engine::ui::UINode& canvas, MainModule* mainModule);
};

}  // namespace TB::QL::MainHub
