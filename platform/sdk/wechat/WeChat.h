#pragma once

#include <string>

namespace sdk::wechat {

// The WeChat app on the device, as the WeChat module uses it. The backend is chosen in
// sdk::Backends. Main thread only.
class WeChat {
public:
    virtual ~WeChat() = default;

    virtual bool IsWeChatAppInstalled() = 0;
    // False when WeChat is not installed (nothing is opened).
    virtual bool OpenWeChatMiniProgram(const std::string& miniProgramId, const std::string& miniProgramPath) = 0;
    // False when WeChat is not installed.
    virtual bool OpenWeChatApp() = 0;
};

}  // namespace sdk::wechat
