#pragma once

namespace TB::QL::Common::Popup {

// The popup stack's templates, built in code and registered as prefabs: the canvas
// "QLPopup/QLUICanvas" and every popup of the app under "QLPopup/" + its type's name.
class QLPopupTemplates {
public:
    // The canvas camera's own depth: above the scenes, below the loader and the screen cover.
    static constexpr float CanvasCameraDepth = 50.0f;

    static void Register();
};

}  // namespace TB::QL::Common::Popup
