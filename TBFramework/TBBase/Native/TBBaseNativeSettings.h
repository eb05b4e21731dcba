#pragma once

#include <string>

namespace TB::Base {

// Boolean settings kept by the platform, surviving restarts. On Android they are the native
// settings (TBBaseAndroidSettings), on iOS stubs (TBBaseIOSSettings: false, nothing kept),
// elsewhere the int preference "NativeSettings_" + key (0 false, 1 true, missing false), saved at
// once. Main thread only.
class TBBaseNativeSettings {
public:
    static constexpr const char* PlayerPrefsKeyPrefix = "NativeSettings_";

    static bool GetBoolValue(const std::string& key);
    static void SetBoolValue(const std::string& key, bool value);
};

}  // namespace TB::Base
