#include "sdk/huawei/SimulatedHuaweiAccount.h"

#include "engine/core/Application.h"
#include "engine/diagnostics/Debug.h"
#include "sdk/Backends.h"

namespace sdk::huawei {

std::shared_ptr<SimulatedHuaweiAccount> SimulatedHuaweiAccount::Current() {
    return std::dynamic_pointer_cast<SimulatedHuaweiAccount>(Backends::HuaweiAccount());
}

SimulatedHuaweiAccount::SimulatedHuaweiAccount() : _script("huawei", {NotInstalledCode, CanceledCode, FailedCode}) {}

void SimulatedHuaweiAccount::Initialize(const std::string& appId, std::function<void(bool isSuccessful)> onInitialized) {
    _appId = appId;
    const bool started = !appId.empty();
    if (!started) engine::Debug::Log(std::string(LogTag) + ": no Huawei app id in the build's settings; the kit stays off");
    if (onInitialized) onInitialized(started);
}

void SimulatedHuaweiAccount::SignIn(Answer answer) {
    if (engine::Application::isEditor()) {
        _script.Deliver(std::move(answer), true, "");
        return;
    }
    _script.Request(std::move(answer));
}

void SimulatedHuaweiAccount::SignOut(Answer answer) {
    ++_signOutCount;
    if (answer) answer(true, "");
}

}  // namespace sdk::huawei
