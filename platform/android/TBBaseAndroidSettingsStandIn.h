#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// com.tobrik.tbbase.TBBaseAndroidSettings: boolean settings that survive restarts.
//   static boolean getBoolean(String key, boolean defaultValue)
//   static void setBoolean(String key, boolean value)
// The calls are checked as the native side checks them and go to the native settings backend
// (android::Backends::Settings), which keeps the values.
class TBBaseAndroidSettingsStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "com.tobrik.tbbase.TBBaseAndroidSettings";

    TBBaseAndroidSettingsStandIn();

    // The registered stand-in, for tests; null if a test replaced it with another type.
    static std::shared_ptr<TBBaseAndroidSettingsStandIn> Current();

    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;

    // Scripting: the next call throws java.lang.RuntimeException with this message.
    void FailNext(std::string message) { _failNext = std::move(message); }

private:
    std::optional<std::string> _failNext;
};

}  // namespace android
