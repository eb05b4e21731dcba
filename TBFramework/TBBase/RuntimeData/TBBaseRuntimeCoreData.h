#pragma once

#include <vector>

#include "TBFramework/TBBase/RuntimeData/BaseInformationData.h"
#include "TBFramework/TBBase/RuntimeData/BuildInformationData.h"
#include "TBFramework/TBBase/RuntimeData/CustomGameDataInformationData.h"
#include "TBFramework/TBBase/RuntimeData/DeviceInformationData.h"
#include "TBFramework/TBBase/RuntimeData/GameInformationData.h"
#include "TBFramework/TBBase/RuntimeData/ParentsLockInformationData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseModuleInformationData.h"
#include "TBFramework/TBBase/RuntimeData/TBStarterData.h"
#include "engine/text/Json.h"

namespace TB::Base {

// The build's configuration, read once from the "TBBaseRuntimeData" resource. Every record is
// always present; only gameInformationData changes at run time (from the backend answer).
struct TBBaseRuntimeCoreData {
    BuildInformationData buildInformationData;
    BaseInformationData baseInformationData;
    DeviceInformationData deviceInformationData;
    GameInformationData gameInformationData;
    AdvertisementInformationData advertisementInformationData;
    CrossPromotion3InformationData crossPromotion3InformationData;
    AccountInformationData accountInformationData;
    UpdaterInformationData updaterInformationData;
    WeChatInformationData weChatInformationData;
    GameSettingsInformationData gameSettingsInformationData;
    MyCenterInformationData myCenterInformationData;
    AnalyticsInformationData analyticsInformationData;
    Referral2InformationData referral2InformationData;
    HuaweiInformationData huaweiInformationData;
    XiaomiInformationData xiaomiInformationData;
    TBStarterData tbStarterData;
    ParentsLockInformationData parentsLockInformationData;
    CustomGameDataInformationData customGameDataInformationData;
    PermissionInformationData permissionInformationData;
    PushNotificationsInformationData pushNotificationsInformationData;

    // A new list of the module records, in the fixed order the module manager walks them. The
    // pointers point into this record.
    std::vector<ModuleInformationData*> GetModuleInformationData();
    std::vector<const ModuleInformationData*> GetModuleInformationData() const;
};
ENGINE_JSON_RECORD(TBBaseRuntimeCoreData, buildInformationData, baseInformationData, deviceInformationData,
                   gameInformationData, advertisementInformationData, crossPromotion3InformationData,
                   accountInformationData, updaterInformationData, weChatInformationData, gameSettingsInformationData,
                   myCenterInformationData, analyticsInformationData, referral2InformationData, huaweiInformationData,
                   xiaomiInformationData, tbStarterData, parentsLockInformationData, customGameDataInformationData,
                   permissionInformationData, pushNotificationsInformationData)

}  // namespace TB::Base
