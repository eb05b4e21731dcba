#pragma once

#include <string>

#include "engine/core/Event.h"

namespace TB::Account {

// The account module's binding of the logged-in account to a social app (WeChat). A binding is
// asked of the social SDK on the bus (OnAccountBindingRequested with the SDK key); the SDK
// answers there (OnAccountBindingComplete / OnAccountBindingCanceled with its key). A binding
// that succeeded is recorded on the session; both answers are raised again as this manager's
// events. Made on first use. Main thread only.
class TBAccountBindingManager {
public:
    static constexpr const char* ClassName = "TBAccountBindingManager";
    static constexpr const char* WeChatSDKKey = "WeChat";

    // (success, message)
    engine::Event<bool, std::string> OnAccountBindingRequestComplete;
    engine::Event<> OnAccountBindingCanceled;

    static TBAccountBindingManager& Instance();
    // The manager if one has been made; never makes one.
    static TBAccountBindingManager* Current();

    TBAccountBindingManager();
    ~TBAccountBindingManager();
    TBAccountBindingManager(const TBAccountBindingManager&) = delete;
    TBAccountBindingManager& operator=(const TBAccountBindingManager&) = delete;

    // Asks the social SDK of that key to bind the logged-in account; false (logged) while
    // nobody is logged in.
    bool OpenBinding(const std::string& sdkKey);
    // Asks the active social SDK (WeChat) to open its app (OnAccountOpenSocialAppRequested).
    void OpenSocialApp();

private:
    void HandleBindingComplete(const std::string& sdkKey, bool success, const std::string& message);
    void HandleBindingCanceled(const std::string& sdkKey);
};

}  // namespace TB::Account
