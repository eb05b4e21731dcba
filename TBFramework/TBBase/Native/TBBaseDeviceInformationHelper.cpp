/*
 * Decides between tablet and phone by platform: by model name on iOS, by physical screen size on
 * Android. The Android path works in two passes, a cheap diagonal from one density and, only near
 * the boundary, a finer one from the display's two densities.
 */
#include "TBFramework/TBBase/Native/TBBaseDeviceInformationHelper.h"

#include <cmath>

#include "TBFramework/TBBase/TBLogger.h"
#include "android/AndroidDisplay.h"
#include "engine/core/Application.h"
#include "engine/text/Format.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"

namespace TB::Base {
namespace {

bool IsAndroidTablet() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The negated comparison also turns away a NaN, which a test for dpi <= 0 would let through.
    const float dpi = engine::Screen::dpi();
    // Devices that do not know their density report 0; a diagonal cannot be had from that.
    if (!(dpi > 0.0f)) {
        TBLogger::LogWarning(TBBaseDeviceInformationHelper::ClassName, "The screen reports no dpi; not a tablet");
        return false;
    }
    // Pixels over dots per inch give inches: 1200 x 1920 at 320 dpi is about 2264 / 320 = 7.1, a
    // tablet at once.
    const float diagonal = std::sqrt(width * width + height * height) / dpi;
    if (diagonal < TBBaseDeviceInformationHelper::RarelyAndroidTabletInches ||
        diagonal > TBBaseDeviceInformationHelper::NormalAndroidTabletInches) {
        // Outside the band the first measure settles it: below 6.0 this is false, above 6.5 true.
        return diagonal > TBBaseDeviceInformationHelper::NormalAndroidTabletInches;
    }

    // Near the boundary the single dpi is too coarse: measure each axis with its own density.
    const float xdpi = android::AndroidDisplay::xdpi();
    const float ydpi = android::AndroidDisplay::ydpi();
    TBLogger::Log(TBBaseDeviceInformationHelper::ClassName, engine::Format("Android xdpi:{0} ydpi:{1}", xdpi, ydpi));
    // Both densities are divisors below, so without usable values the device counts as a phone.
    if (!(xdpi > 0.0f) || !(ydpi > 0.0f)) return false;
    const float widthInches = width / xdpi;
    const float heightInches = height / ydpi;
    // For example 1080 x 2400 at 420 dpi measures 6.27 and lands in the band; with both densities
    // at 400 it is 2.7 x 6.0 inches, about 6.58, so a tablet.
    return std::sqrt(widthInches * widthInches + heightInches * heightInches) >
           TBBaseDeviceInformationHelper::NormalAndroidTabletInches;
}

}  // namespace

bool TBBaseDeviceInformationHelper::IsTablet() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::IPhonePlayer:
            return engine::SystemInfo::deviceModel().find(IPadModel) != std::string::npos;
        case engine::RuntimePlatform::Android: return IsAndroidTablet();
        default: return false;
    }
}

}  // namespace TB::Base
