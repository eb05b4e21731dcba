#pragma once

#include <string>

namespace android {

// The device's store of boolean settings that survive restarts, behind the maker's native
// settings class (TBBaseAndroidSettingsStandIn takes its calls and hands them here). The backend
// is chosen in android::Backends. Main thread only.
class NativeSettings {
public:
    virtual ~NativeSettings() = default;

    // `defaultValue` for a key never set.
    virtual bool GetBoolean(const std::string& key, bool defaultValue) = 0;
    virtual void SetBoolean(const std::string& key, bool value) = 0;
};

}  // namespace android
