#pragma once

#include <memory>
#include <string>

#include "sdk/signin/SimulatedSignIn.h"
#include "sdk/xiaomi/XiaomiAccount.h"

namespace sdk::xiaomi {

// The Xiaomi account SDK of a machine without one. It starts when given an app id and key;
// sign-ins answer as its SignIn() script says (installed or not, success, cancel, failure,
// held back). Main thread only.
class SimulatedXiaomiAccount : public XiaomiAccount {
public:
    static constexpr const char* LogTag = "SimulatedXiaomiAccount";
    static constexpr const char* NotInstalledText = "-1001 account app not installed";
    static constexpr const char* CanceledText = "-1002 canceled";
    static constexpr const char* FailedText = "-1003 sign-in failed";

    // The backend in use when it is this one; null when another was installed.
    static std::shared_ptr<SimulatedXiaomiAccount> Current();

    SimulatedXiaomiAccount();

    void Initialize(const std::string& appId, const std::string& appKey, Answer onInitialized) override;
    void SignIn(Answer answer) override { _script.Request(std::move(answer)); }

    signin::SimulatedSignIn& Script() { return _script; }
    const std::string& AppId() const { return _appId; }

private:
    signin::SimulatedSignIn _script;
    std::string _appId;
};

}  // namespace sdk::xiaomi
