/*
 * Starts the Huawei module for the module manager and announces its launch. Initialize creates the
 * module when there is none and leaves a started one alone; Launch stays silent unless Initialize
 * has run before it.
 */
#include "TBFramework/TBHuawei/TBHuaweiProxy.h"

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"

namespace TB::Huawei {

void TBHuaweiProxy::Initialize() {
    auto* current = TBHuawei::Current();
    if (current && current->IsInitialized()) return;
    TBHuawei::Instance().Initialize();
}

void TBHuaweiProxy::Launch() {
    auto* current = TBHuawei::Current();
    if (current && current->IsInitialized())
        Base::EventAggregator::TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnModuleLaunchedEvent>().Publish(TBHuawei::ModuleKey);
}

}  // namespace TB::Huawei
