#pragma once

namespace TB::Base {

// What kind of device the app runs on. Main thread only.
class TBBaseDeviceInformationHelper {
public:
    static constexpr const char* ClassName = "TBBaseDeviceInformationHelper";
    static constexpr const char* IPadModel = "iPad";
    static constexpr float RarelyAndroidTabletInches = 6.0f;
    static constexpr float NormalAndroidTabletInches = 6.5f;

    // iOS: the device model names an iPad. Android: the screen diagonal in inches from the
    // screen's dpi is over 6.5; a diagonal from 6.0 to 6.5 (both included) is measured again with
    // the display's separate horizontal and vertical densities. Any other platform: false.
    static bool IsTablet();
};

}  // namespace TB::Base
