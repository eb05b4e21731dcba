#include "TBFramework/TBPushNotifications/TBPushNotifications.h"

namespace TB::PushNotifications {

TBPushNotifications::TBPushNotifications() : TBBaseImmediateModuleProxy(ModuleKey) {}

}  // namespace TB::PushNotifications
