/*
 * Sorts the device into memory and screen-shape classes by comparing the engine's current readings
 * with fixed limits.
 */
#include "app/shell/QLDeviceHelper.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"

namespace TB::QL {

bool QLDeviceHelper::IsLowMemoryDevice() const { return engine::SystemInfo::systemMemorySize() < 2000; }

bool QLDeviceHelper::IsVeryLowMemoryDevice() const { return engine::SystemInfo::systemMemorySize() < 1025; }

bool QLDeviceHelper::IsLongScreen() const {
    const auto width = static_cast<double>(engine::Screen::width());
    const auto height = static_cast<double>(engine::Screen::height());
    const double shorter = std::min(width, height);
    // 1920 by 1080 gives about 1.78 and is long; 1024 by 768 gives 1.33 and is not. A zero side
    // answers false before the division.
    return shorter > 0.0 && std::max(width, height) / shorter > 1.7;
}

}  // namespace TB::QL
