/*
 * Simulates WeChat over one process-wide state: the installed flag decides whether a launch or an
 * opening succeeds, and just the successful ones are recorded.
 */
#include "sdk/WeChatSDK.h"

#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace sdk {

namespace {

struct WeChatState {
    bool installed = true;
    std::vector<WeChatMiniProgramLaunch> launches;
    int appOpened = 0;
};

// The first call to any method creates the state and registers Reset with StaticState.
WeChatState& State() {
    static WeChatState state;
    static const engine::StaticStateReset reset("sdk::WeChatSDK", &WeChatSDK::Reset);
    return state;
}

}  // namespace

bool WeChatSDK::IsWeChatAppInstalled() { return State().installed; }
void WeChatSDK::SetWeChatAppInstalled(bool installed) { State().installed = installed; }

bool WeChatSDK::LaunchMiniProgram(const std::string& id, const std::string& path) {
    // A refused launch leaves no record, so Launches holds successes alone.
    if (!State().installed) return false;
    State().launches.push_back({id, path});
    return true;
}

const std::vector<WeChatMiniProgramLaunch>& WeChatSDK::Launches() { return State().launches; }

bool WeChatSDK::OpenWeChatApp() {
    if (!State().installed) return false;
    ++State().appOpened;
    engine::Debug::Log("WeChatSDK: WeChat app opened");
    return true;
}

int WeChatSDK::WeChatAppOpenedCount() { return State().appOpened; }

// Assigning a fresh value brings back the defaults declared in the struct, so a field added there
// is reset too.
void WeChatSDK::Reset() { State() = WeChatState{}; }

}  // namespace sdk
