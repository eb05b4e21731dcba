#pragma once

#include <memory>
#include <string>

#include "sdk/huawei/HuaweiAccount.h"
#include "sdk/signin/SimulatedSignIn.h"

namespace sdk::huawei {

// The Huawei account kit of a machine without one. It starts when given an app id; sign-ins
// answer as its SignIn() script says (installed or not, success, cancel, failure, held back).
// Inside the engine's editor every sign-in answers success with an empty text, as the module
// does there. Cancel does nothing (the kit's own cancel is empty too); sign-out and revoke are
// counted. Main thread only.
class SimulatedHuaweiAccount : public HuaweiAccount {
public:
    static constexpr const char* LogTag = "SimulatedHuaweiAccount";
    // The return codes of a failed sign-in, as text.
    static constexpr const char* NotInstalledCode = "6004";
    static constexpr const char* CanceledCode = "6001";
    static constexpr const char* FailedCode = "6002";

    // The backend in use when it is this one; null when another was installed.
    static std::shared_ptr<SimulatedHuaweiAccount> Current();

    SimulatedHuaweiAccount();

    void Initialize(const std::string& appId, std::function<void(bool isSuccessful)> onInitialized) override;
    void SignIn(Answer answer) override;
    void CancelSignIn() override { ++_cancelCount; }
    void SignOut(Answer answer) override;
    void RevokeAccess() override { ++_revokeCount; }

    signin::SimulatedSignIn& Script() { return _script; }
    const std::string& AppId() const { return _appId; }
    int CancelCount() const { return _cancelCount; }
    int SignOutCount() const { return _signOutCount; }
    int RevokeCount() const { return _revokeCount; }

private:
    signin::SimulatedSignIn _script;
    std::string _appId;
    int _cancelCount = 0;
    int _signOutCount = 0;
    int _revokeCount = 0;
};

}  // namespace sdk::huawei
