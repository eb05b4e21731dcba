#include "TBFramework/TBMyCenter/TBMyCenterPrivacyServicesSubService.h"

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBMyCenter/TBMyCenterServiceContent.h"
#include "engine/core/GameObject.h"

namespace TB::MyCenter {

void TBMyCenterPrivacyServicesSubService::RegisterTemplate() { TBMyCenterServiceContent::Register(PrivacyServicesButtonContentName, "Privacy"); }

void TBMyCenterPrivacyServicesSubService::Launch() {
    engine::GameObject* content = TBMyCenterServiceContent::Instantiate(PrivacyServicesButtonContentName, ClassName);
    if (!content) return;
    Base::EventAggregator::TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnSecondaryServiceInitialized>().Publish(
        ServiceName(), ServiceOrder(), engine::Ref<engine::GameObject>(content), [] { Analytics::TBAnalytics::Instance().TryOptOut(); });
}

}  // namespace TB::MyCenter
