#pragma once

#include <functional>
#include <string>

#include "TBFramework/TBAccount/Core/AccountSystem/IAccountSystem.h"
#include "engine/core/Routine.h"

namespace TB::Account::Code::AccountSystem {

// The phone-login SDK's store (TBUDC): its own login state and token. It also runs the start-up
// check of whether carrier one-click login is possible: the masked number is asked for once the
// SDK's one-click part is ready (or after 2 s), and again 2 s and 4 s after unanswered
// eligibility, three answers at most; the callback always comes at the end. Main thread only.
class UDCAccountSystem : public IAccountSystem {
public:
    static constexpr const char* LogTag = "UDCAccountSystem";
    static constexpr int FetchMaskPhoneRequestMaxTime = 3;
    static constexpr float FetchMaskPhoneRequestBaseTimeOut = 2.0f;
    static constexpr float OneClickLoginInitializationTimeOut = 2.0f;

    UDCAccountSystem();
    ~UDCAccountSystem() override;
    UDCAccountSystem(const UDCAccountSystem&) = delete;
    UDCAccountSystem& operator=(const UDCAccountSystem&) = delete;

    bool IsUserLoggedIn() override;
    // A new login replaces whatever the SDK holds; the simulator and a build without the SDK keep none.
    void SetAccountToken(const std::string& token) override;
    std::string GetAccountToken() override;
    void ClearAccountToken() override;

    void CheckOneClickLoginEligibility(std::function<void()> callback);
    void SendGetMaskPhoneInfoRequest();

    // Whether the SDK's store is used at all: the SDK is enabled and this is not its simulator.
    static bool IsSdkStoreInUse();

private:
    void HandleEligibilityChecked();
    void HandleOneClickLoginInitialized();
    void Subscribe(bool eligibility, bool initialized, bool on);

    int _answers = 0;
    std::function<void()> _callback;
    engine::Coroutine _initializationDelay;
    engine::Coroutine _retryDelay;
    bool _listeningToEligibility = false;
    bool _listeningToInitialized = false;
};

}  // namespace TB::Account::Code::AccountSystem
