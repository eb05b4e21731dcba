#pragma once

#include <functional>
#include <string>
#include <vector>

#include "PictureCanvas.h"

namespace artgen {

// One interface picture: its resource path (without ".png"), its size in pixels and how it is
// drawn.
struct InterfacePicture {
    std::string path;
    int width;
    int height;
    std::function<void(PictureCanvas&)> draw;
};

// Every picture the tool draws, in the order it writes them: the framework's popups and panels
// (the parental gate, the generic and privacy popups, their buttons and mascot heads, the logo
// intro), then the app's (its popups' card, buttons, close disc and headers, the update offer's,
// progress choice's and QR code's cards and pictures, the back button's disc, the loading icon,
// the message banner, the task badge).
std::vector<InterfacePicture> InterfacePictures();

}  // namespace artgen
