#pragma once

#include <string>

namespace TB::Base {

// The native boolean settings on Android: getBoolean(key, false) and setBoolean(key, value) of
// com.tobrik.tbbase.TBBaseAndroidSettings, through one class object made on first use.
// A failed call logs an error; a failed read answers false. Main thread only.
class TBBaseAndroidSettings {
public:
    static constexpr const char* AndroidClassName = "com.tobrik.tbbase.TBBaseAndroidSettings";

    static bool GetBoolValue(const std::string& key);
    static void SetBoolValue(const std::string& key, bool value);
};

}  // namespace TB::Base
