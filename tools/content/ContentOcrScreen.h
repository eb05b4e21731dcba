#pragma once

#include <string>

namespace QuilloraContent {

// The photo recognition screen's template "OcrUI" (Resources/OcrUI.prefab.json): the camera quad
// left of a panel that holds the buttons, the hints, the character card and the tap-area
// template, all drawn from plain shapes. World units, around the hub camera's view (10 units
// high); the panel's left edge, 3.6 right of the middle, bounds the picture. The same run always
// gives the same bytes.
struct ContentOcrScreen {
    static constexpr const char* Path = "OcrUI";
    static std::string Template();
};

}  // namespace QuilloraContent
