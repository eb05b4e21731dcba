#pragma once

#include <string_view>
#include <vector>

enum class QualityLevels {
    iOSDefault = 0,
    iOSBad = 1,
    iOSLow = 2,
    iOSMiddle = 3,
    iOSHigh = 4,
    AndroidLow = 5,
    AndroidMiddle = 6,
    AndroidHigh = 7,
};
const char* ToString(QualityLevels level);

enum class DeviceQualities { Low = 0, Middle = 1, High = 2 };
const char* ToString(DeviceQualities quality);

// Rates the device once per process as low, middle or high: on Android from its graphics shader
// level and processor power (count × MHz), on iOS from its model. High until rated; it never
// fails. Main thread only.
class QualityHelper {
public:
    // Rates the device on first use.
    static DeviceQualities DeviceQuality();
    static bool IsQualitySelected();
    static void SelectQuality();
    // Sets the rating from a level; a value outside the levels leaves it as it is.
    static void SetDeviceQuality(QualityLevels level);

    static QualityLevels PickQualityForAndroid();
    // From the Android API level in the operating-system text ("API-27"): below 24 low, below 28
    // middle, from 28 on high; middle when the text names no level.
    static QualityLevels PickQualityLevelBasedOnAndroidVersion();
    // Processor count × MHz: up to 2,499 low, up to 3,499 middle, high from 3,500.
    static QualityLevels GetQualityLevelBasedOnProcessorValue();
    // Shader level below 30.
    static bool HasOldShaderSupport();
    static int GetCurrentQualityLevel();
    static QualityLevels PickQualityForiOS();
    // "iPhone" with a first number above 8, or "iPad" above 5: high; anything else low.
    static QualityLevels IPhonePlatformType(std::string_view deviceModel);
    // Every run of decimal digits in the text, in order.
    static std::vector<int> GetIntArray(std::string_view text);
};
