#pragma once

#include "engine/math/Rect.h"

namespace engine {

// Values match the engine the app was written for; they are logged and compared.
enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

const char* ToString(ScreenOrientation orientation);

// The display the app runs on. Headless, so every value is whatever the runner or a test set;
// the defaults are a landscape 1920 x 1080 screen at 320 dpi. Main thread only.
class Screen {
public:
    // Pixels.
    static int width();
    static int height();
    // Makes the safe area the whole new screen; set a smaller one after it where needed.
    // Non-positive sizes are refused with an error logged.
    static void SetResolution(int width, int height);

    // Dots per inch; 0 when unknown, as on devices that do not report it.
    static float dpi();
    // Negative or NaN values are refused with an error logged.
    static void SetDpi(float dpi);

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);

    static bool autorotateToPortrait();
    static void SetAutorotateToPortrait(bool value);
    static bool autorotateToPortraitUpsideDown();
    static void SetAutorotateToPortraitUpsideDown(bool value);
    static bool autorotateToLandscapeLeft();
    static void SetAutorotateToLandscapeLeft(bool value);
    static bool autorotateToLandscapeRight();
    static void SetAutorotateToLandscapeRight(bool value);

    // In pixels, from the bottom-left corner; the whole screen unless set.
    static Rect safeArea();
    static void SetSafeArea(Rect area);

    // Puts every value back to its default. Registered with StaticState.
    static void Reset();
};

}  // namespace engine
