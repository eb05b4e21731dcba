#pragma once

#include <optional>
#include <string>

#include "engine/core/Screen.h"

namespace TB::QL {

// The runner's screen: "--screen 1920x1080@320" (width x height in pixels, @ dots per inch, the
// dpi optional) and "--orientation portrait|portrait-upside-down|landscape-left|landscape-right".
struct ScreenOption {
    int width = 0;
    int height = 0;
    std::optional<float> dpi;

    // False, with a reason, for anything but WxH or WxH@DPI with positive numbers.
    static bool TryParse(const std::string& text, ScreenOption& out, std::string& error);
    // The orientation a flag value names; none for an unknown name.
    static std::optional<engine::ScreenOrientation> ParseOrientation(const std::string& name);

    // Puts the screen in the orientation at once (as if the device had started so) with the
    // size given, swapping width and height when the size's shape disagrees with the orientation.
    // Without an orientation, a taller-than-wide size starts in portrait, else landscape left.
    static void Apply(const std::optional<ScreenOption>& screen, std::optional<engine::ScreenOrientation> orientation);
};

}  // namespace TB::QL
