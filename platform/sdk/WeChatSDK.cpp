#include "sdk/WeChatSDK.h"

#include "engine/core/StaticState.h"

namespace sdk {

namespace {

struct WeChatState {
    bool installed = true;
    std::vector<WeChatMiniProgramLaunch> launches;
};

WeChatState& State() {
    static WeChatState state;
    static const engine::StaticStateReset reset("sdk::WeChatSDK", &WeChatSDK::Reset);
    return state;
}

}  // namespace

bool WeChatSDK::IsWeChatAppInstalled() { return State().installed; }
void WeChatSDK::SetWeChatAppInstalled(bool installed) { State().installed = installed; }

bool WeChatSDK::LaunchMiniProgram(const std::string& id, const std::string& path) {
    if (!State().installed) return false;
    State().launches.push_back({id, path});
    return true;
}

const std::vector<WeChatMiniProgramLaunch>& WeChatSDK::Launches() { return State().launches; }

void WeChatSDK::Reset() { State() = WeChatState{}; }

}  // namespace sdk
