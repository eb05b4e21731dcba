/*
 * Starts the simulated Xiaomi account with an app id and key, reports the result at once, and
 * hands sign-ins to a scripted answerer built with the three failure texts.
 */
#include "sdk/xiaomi/SimulatedXiaomiAccount.h"

#include "engine/diagnostics/Debug.h"
#include "sdk/Backends.h"

namespace sdk::xiaomi {

std::shared_ptr<SimulatedXiaomiAccount> SimulatedXiaomiAccount::Current() {
    return std::dynamic_pointer_cast<SimulatedXiaomiAccount>(Backends::XiaomiAccount());
}

SimulatedXiaomiAccount::SimulatedXiaomiAccount() : _script("xiaomi", {NotInstalledText, CanceledText, FailedText}) {}

void SimulatedXiaomiAccount::Initialize(const std::string& appId, const std::string& appKey, Answer onInitialized) {
    // The id is kept even when the key is empty and the start fails, so AppId() shows what was
    // passed.
    _appId = appId;
    const bool started = !appId.empty() && !appKey.empty();
    if (!started) engine::Debug::Log(std::string(LogTag) + ": no Xiaomi app id and key in the build's settings; the SDK stays off");
    if (onInitialized) onInitialized(started, started ? "initialized" : "missing app id or key");
}

}  // namespace sdk::xiaomi
