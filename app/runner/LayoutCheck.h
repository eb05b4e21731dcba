#pragma once

#include <string>
#include <vector>

namespace TB::QL {

// Checks the buttons a child can tap on screen ("--layout-check end"): each lies on the screen
// and wholly on its card (the nearest image above it that is larger than it), and no
// two overlap. A tappable button is one a tap at its middle reaches, so a screen covered by a
// popup is not checked against the popup. The world's pieces a tap at their middle reaches (a
// receiver on a 2D collider) lie under no button and cross no other piece.
// It also looks at the screen as drawn (the renderer's owner of each pixel): nothing drawn after a
// tappable button or piece lies over it, beyond its own face; and once a popup or a centre has
// covered the screen (a drawing that takes taps and took over most of it), nothing from outside
// it, world or UI, is drawn over it; and no button takes taps where only another screen shows.
class LayoutCheck {
public:
    // The problems on screen now, one line each; `checked` counts the buttons checked,
    // `checkedPieces` the world's pieces.
    static std::vector<std::string> Problems(int* checked = nullptr, int* checkedPieces = nullptr);
    // Prints one "layout:" line for each problem, then a summary line, to stdout.
    static void Print(const std::string& when);
};

}  // namespace TB::QL
