#pragma once

#include <string>
#include <vector>

namespace sdk {

struct WeChatMiniProgramLaunch {
    std::string id;
    std::string path;
};

// The WeChat SDK. Nothing leaves the process: the app counts as installed unless a test or the
// runner says otherwise, and mini-program launches are recorded in order. Main thread only.
class WeChatSDK {
public:
    static bool IsWeChatAppInstalled();
    static void SetWeChatAppInstalled(bool installed);
    // False when WeChat is not installed; otherwise the launch is recorded.
    static bool LaunchMiniProgram(const std::string& id, const std::string& path);
    static const std::vector<WeChatMiniProgramLaunch>& Launches();
    // False when WeChat is not installed; otherwise the opening is counted.
    static bool OpenWeChatApp();
    static int WeChatAppOpenedCount();

    // Installed again, no launches or openings. Registered with StaticState.
    static void Reset();
};

}  // namespace sdk
