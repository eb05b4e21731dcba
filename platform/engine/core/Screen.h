#pragma once

#include "engine/core/Event.h"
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
// Landscape left or right.
bool IsLandscape(ScreenOrientation orientation);

// The display the app runs on. Headless, so every value is whatever the runner or a test set;
// the defaults are a landscape 1920 x 1080 screen at 320 dpi.
//
// Rotation is the system's: asking for an orientation starts a turn that completes
// `orientationChangeFrames` frames later (in FramePhase::Input), when `orientation` reads the
// new value, width and height swap if the turn crosses between portrait and landscape, and the
// safe area turns with the device (its insets stay on the same edges of the hardware).
// Under AutoRotation the screen follows the device's own orientation while the switch for
// that orientation is on, and leaves an orientation whose switch goes off. Main thread only.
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

    // The orientation the screen has now (never AutoRotation).
    static ScreenOrientation orientation();
    // Asks for an orientation (a turn follows, see above) or for AutoRotation.
    static void SetOrientation(ScreenOrientation orientation);
    // What was last asked for: an orientation or AutoRotation.
    static ScreenOrientation requestedOrientation();
    // A turn has been asked for and has not completed.
    static bool isOrientationChanging();
    // Frames a turn takes, at least 1; 2 unless set.
    static int orientationChangeFrames();
    static void SetOrientationChangeFrames(int frames);
    // Puts the screen in this orientation at once, as if the device had started so (runner
    // flags, test set-up): no turn, no events; width and height swap across families.
    static void SetCurrentOrientation(ScreenOrientation orientation);

    // How the device is held, which AutoRotation follows; the screen's orientation unless set.
    static ScreenOrientation deviceOrientation();
    static void SetDeviceOrientation(ScreenOrientation orientation);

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

    // Seconds without input before the system may dim the display, or one of these: NeverSleep
    // keeps it lit while the app runs (the desktop window holds the screen saver off),
    // SystemSetting (the default) leaves it to the system.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);

    // Raised when a turn completes (with the new orientation), and when the size changes
    // (with the new width and height), on the main thread.
    static Event<ScreenOrientation>& orientationChanged();
    static Event<int, int>& resolutionChanged();

    // Puts every value back to its default. Registered with StaticState.
    static void Reset();
};

}  // namespace engine
