/*
 * Plays the account kit in memory: sign-in is left to the script, while the other calls are
 * counted and answered from fields before they return.
 */
#include "sdk/huawei/SimulatedHuaweiAccount.h"

#include "engine/diagnostics/Debug.h"
#include "sdk/Backends.h"

namespace sdk::huawei {

std::shared_ptr<SimulatedHuaweiAccount> SimulatedHuaweiAccount::Current() {
    return std::dynamic_pointer_cast<SimulatedHuaweiAccount>(Backends::HuaweiAccount());
}

// The order of the codes matters to the script: not installed, cancelled, failed.
SimulatedHuaweiAccount::SimulatedHuaweiAccount() : _script("huawei", {NotInstalledCode, CanceledCode, FailedCode}) {}

void SimulatedHuaweiAccount::Initialize(std::function<void(bool isSuccessful)> onInitialized) {
    // Counts attempts, including those that are set to fail.
    ++_initializeCount;
    if (!_startsUp) engine::Debug::Log(std::string(LogTag) + ": the kit does not start");
    if (onInitialized) onInitialized(_startsUp);
}

void SimulatedHuaweiAccount::SignOut(Answer answer) {
    ++_signOutCount;
    if (answer) answer(true, "");
}

void SimulatedHuaweiAccount::RevokeAccess(Answer answer) {
    ++_revokeCount;
    if (answer) answer(true, "");
}

std::string SimulatedHuaweiAccount::GetTrackId(const std::string& bundleId) {
    ++_trackIdRequests;
    // The bundle is only noted for later inspection; the same data is returned for whichever one
    // is asked.
    _lastTrackIdBundle = bundleId;
    return _trackIdData;
}

}  // namespace sdk::huawei
