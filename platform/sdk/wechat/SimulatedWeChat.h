#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/wechat/WeChat.h"

namespace sdk::wechat {

// WeChat without a WeChat app: nothing leaves the process. The app counts as installed unless a
// test or the runner says otherwise; mini-program launches and openings are recorded in order.
class SimulatedWeChat : public WeChat {
public:
    struct MiniProgramLaunch {
        std::string id;
        std::string path;
    };

    // The backend in use when it is this one; null when another was installed.
    static std::shared_ptr<SimulatedWeChat> Current();

    bool IsWeChatAppInstalled() override { return _installed; }
    bool OpenWeChatMiniProgram(const std::string& miniProgramId, const std::string& miniProgramPath) override;
    bool OpenWeChatApp() override;

    void SetWeChatAppInstalled(bool installed) { _installed = installed; }
    const std::vector<MiniProgramLaunch>& Launches() const { return _launches; }
    int WeChatAppOpenedCount() const { return _appOpened; }

private:
    bool _installed = true;
    std::vector<MiniProgramLaunch> _launches;
    int _appOpened = 0;
};

}  // namespace sdk::wechat
