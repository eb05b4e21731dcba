#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"

namespace TB::Base {

std::vector<ModuleInformationData*> TBBaseRuntimeCoreData::GetModuleInformationData() {
    return {
        &advertisementInformationData,
        &crossPromotion3InformationData,
        &accountInformationData,
        &updaterInformationData,
        &weChatInformationData,
        &analyticsInformationData,
        &gameSettingsInformationData,
        &myCenterInformationData,
        &referral2InformationData,
        &huaweiInformationData,
        &xiaomiInformationData,
        &permissionInformationData,
        &pushNotificationsInformationData,
    };
}

std::vector<const ModuleInformationData*> TBBaseRuntimeCoreData::GetModuleInformationData() const {
    auto records = const_cast<TBBaseRuntimeCoreData*>(this)->GetModuleInformationData();
    return {records.begin(), records.end()};
}

}  // namespace TB::Base
