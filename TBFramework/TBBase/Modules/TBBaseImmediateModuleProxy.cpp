#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"

namespace TB::Base {

using namespace EventAggregator;

void TBBaseImmediateModuleProxy::Initialize() {
    TBBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Publish(_moduleKey);
}

void TBBaseImmediateModuleProxy::Launch() { TBBaseEventAggregator::GetEvent<OnModuleLaunchedEvent>().Publish(_moduleKey); }

}  // namespace TB::Base
