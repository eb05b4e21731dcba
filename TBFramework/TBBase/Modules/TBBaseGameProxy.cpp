#include "TBFramework/TBBase/Modules/TBBaseGameProxy.h"

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"

namespace TB::Base {

using namespace EventAggregator;

void TBBaseGameProxy::Initialize() { TBBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Publish(ModuleKey()); }

void TBBaseGameProxy::Launch() { TBBaseEventAggregator::GetEvent<OnModuleLaunchedEvent>().Publish(ModuleKey()); }

void TBBaseGameProxy::SetProxyOnScreen() {
    isModuleOnScreen = true;
    TBBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Publish(ModuleKey(), true);
}

void TBBaseGameProxy::SetProxyOffScreen() {
    isModuleOnScreen = false;
    TBBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Publish(ModuleKey(), false);
}

}  // namespace TB::Base
