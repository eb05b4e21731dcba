#pragma once

#include <string>

namespace TB::Base {

// The app's Android manifest meta-data, through GetMetaData of com.tobrik.tbbase.TBBaseAndroidUtilities.
// Main thread only.
class TBBaseAndroidManifestHelper {
public:
    static constexpr const char* AndroidClassName = "com.tobrik.tbbase.TBBaseAndroidUtilities";

    // The value of `key`; empty off Android, for a missing key (the native side answers null),
    // and when the call fails (an error is logged).
    static std::string GetMetaData(const std::string& key);
};

}  // namespace TB::Base
