#pragma once

#include <string>

#include "engine/core/Event.h"

namespace TB::Base {

// The Xiaomi account bridge, implemented by its proxy; reached through
// TBBaseXiaomiProxyManager. Main thread only.
class ITBBaseXiaomiProxy {
public:
    virtual ~ITBBaseXiaomiProxy() = default;

    virtual engine::Event<>& OnStartSDKInitialize() = 0;
    virtual engine::Event<bool, std::string>& OnSDKInitialized() = 0;  // isSuccess, the SDK's answer
    virtual engine::Event<std::string, bool>& OnAccountSignIn() = 0;   // the SDK's answer, isSuccessful

    // Starts the SDK.
    virtual void Initialize() = 0;
    virtual void AccountSignIn() = 0;
};

}  // namespace TB::Base
