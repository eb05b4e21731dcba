#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// com.tobrik.tbbase.TBBaseAndroidUtilities:
//   static String GetMetaData(String key)
// answers the AndroidManifest meta-data value, or null (std::monostate) when the manifest has no
// such key, as the native side does.
class TBBaseAndroidUtilitiesStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "com.tobrik.tbbase.TBBaseAndroidUtilities";

    TBBaseAndroidUtilitiesStandIn();

    // The registered stand-in, for tests; null if a test replaced it with another type.
    static std::shared_ptr<TBBaseAndroidUtilitiesStandIn> Current();

    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;

    // Scripting: the next call throws java.lang.RuntimeException with this message.
    void FailNext(std::string message) { _failNext = std::move(message); }

private:
    std::optional<std::string> _failNext;
};

}  // namespace android
