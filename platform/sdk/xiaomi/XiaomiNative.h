#pragma once

#include <string>
#include <vector>

namespace sdk::xiaomi {

// What the native class com.tobrik.xiaomi.XiaomiSDKManager does on a device, over the account
// SDK of sdk::Backends: "Initialize" (the configuration JSON with the app id and key, and the
// test-mode flag as "true" or "false") starts the SDK and answers the configuration's receiver;
// "SignIn" answers through the sign-in callbacks it names. The Android stand-in and the desktop
// build both call it. Main thread only.
struct XiaomiNative {
    static constexpr const char* ClassName = "com.tobrik.xiaomi.XiaomiSDKManager";

    // Always empty. Throws std::invalid_argument for an unknown method or a wrong argument count.
    static std::string CallStatic(const std::string& method, const std::vector<std::string>& args);
    // The test-mode flag of the last "Initialize".
    static bool LastTestMode();
};

}  // namespace sdk::xiaomi
