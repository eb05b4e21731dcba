#pragma once

namespace android {

// The display metrics of the current activity: its separate horizontal and vertical pixel
// densities, which can differ from the single dpi the screen reports. Main thread only.
class AndroidDisplay {
public:
    // Dots per inch; 320 by 320 unless set.
    static float xdpi();
    static float ydpi();
    static void SetDensities(float xdpi, float ydpi);
    // Puts the defaults back. Registered with StaticState.
    static void Reset();
};

}  // namespace android
