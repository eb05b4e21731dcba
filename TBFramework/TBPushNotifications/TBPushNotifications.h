#pragma once

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

namespace TB::PushNotifications {

// The push-notification module's proxy for the framework.
// It reports initialised and launched as soon as it is asked.
class TBPushNotifications : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBPushNotifications";

    TBPushNotifications();
};

}  // namespace TB::PushNotifications
