#pragma once

#include <memory>
#include <string>

#include "sdk/huawei/HuaweiAccount.h"
#include "sdk/signin/SimulatedSignIn.h"

namespace sdk::huawei {

// The Huawei account kit of a machine without one. It starts unless told not to; sign-ins answer
// as its SignIn() script says (installed or not, success, cancel, failure, held back); sign-out
// and revoke succeed and are counted; the channel-tracking data is whatever a test or run sets
// (none by default). Main thread only.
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

    void Initialize(std::function<void(bool isSuccessful)> onInitialized) override;
    void SignIn(Answer answer) override { _script.Request(std::move(answer)); }
    void SignOut(Answer answer) override;
    void RevokeAccess(Answer answer) override;
    std::string GetTrackId(const std::string& bundleId) override;

    signin::SimulatedSignIn& Script() { return _script; }
    void SetStartsUp(bool startsUp) { _startsUp = startsUp; }
    void SetTrackIdData(std::string json) { _trackIdData = std::move(json); }
    int InitializeCount() const { return _initializeCount; }
    int SignOutCount() const { return _signOutCount; }
    int RevokeCount() const { return _revokeCount; }
    int TrackIdRequests() const { return _trackIdRequests; }
    const std::string& LastTrackIdBundle() const { return _lastTrackIdBundle; }

private:
    signin::SimulatedSignIn _script;
    bool _startsUp = true;
    std::string _trackIdData;
    std::string _lastTrackIdBundle;
    int _initializeCount = 0;
    int _signOutCount = 0;
    int _revokeCount = 0;
    int _trackIdRequests = 0;
};

}  // namespace sdk::huawei
