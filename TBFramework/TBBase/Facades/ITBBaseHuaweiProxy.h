#pragma once

#include <string>

#include "engine/core/Event.h"

namespace TB::Base {

// The Huawei account bridge, implemented by its proxy; reached through
// TBBaseHuaweiProxyManager. Main thread only.
class ITBBaseHuaweiProxy {
public:
    virtual ~ITBBaseHuaweiProxy() = default;

    virtual engine::Event<bool>& OnInitialized() = 0;                      // isSuccessful
    virtual engine::Event<std::string, bool>& OnAccountSignIn() = 0;   // the SDK's answer, isSuccessful
    virtual engine::Event<std::string, bool>& OnAccountSignOut() = 0;  // the SDK's answer, isSuccessful

    // Starts the SDK.
    virtual void Initialize() = 0;
    virtual void AccountSignIn() = 0;
    virtual void AccountSignOut() = 0;
    // Cancels the authorisation.
    virtual void AccountCancelSignIn() = 0;
    // Revokes the app's access to the account.
    virtual void RevokeAccountAccess() = 0;
};

}  // namespace TB::Base
