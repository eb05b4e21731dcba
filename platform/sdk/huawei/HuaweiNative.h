#pragma once

#include <string>
#include <vector>

namespace sdk::huawei {

// What the native class com.tobrik.huawei.Huawei does on a device, over the account kit of
// sdk::Backends: "InitializeAPI" (the configuration JSON) starts the kit and answers the
// configuration's receiver; "SignIn", "SignOut" and "RevokeAccess" answer through the sign-in and
// sign-out callbacks it names; "GetTrackId" (the bundle identifier) returns the channel-tracking
// JSON at once, or an empty text. The Android stand-in and the desktop build both call it.
// Main thread only.
struct HuaweiNative {
    static constexpr const char* ClassName = "com.tobrik.huawei.Huawei";

    // The result of the call ("GetTrackId"), empty for the others. Throws std::invalid_argument
    // for an unknown method or a wrong argument count.
    static std::string CallStatic(const std::string& method, const std::vector<std::string>& args);
};

}  // namespace sdk::huawei
