#include "sdk/wechat/SimulatedWeChat.h"

#include "engine/diagnostics/Debug.h"
#include "sdk/Backends.h"

namespace sdk::wechat {

std::shared_ptr<SimulatedWeChat> SimulatedWeChat::Current() {
    return std::dynamic_pointer_cast<SimulatedWeChat>(Backends::WeChat());
}

bool SimulatedWeChat::OpenWeChatMiniProgram(const std::string& miniProgramId, const std::string& miniProgramPath) {
    if (!_installed) return false;
    _launches.push_back({miniProgramId, miniProgramPath});
    return true;
}

bool SimulatedWeChat::OpenWeChatApp() {
    if (!_installed) return false;
    ++_appOpened;
    engine::Debug::Log("WeChat: the WeChat app is opened");
    return true;
}

}  // namespace sdk::wechat
