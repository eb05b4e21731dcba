/*
 * Gives each optional module's record the fixed key that identifies the module. The keys are plain
 * strings compared by exact spelling, and they do not always follow the type's name, so they
 * cannot be derived from it.
 */
#include "TBFramework/TBBase/RuntimeData/TBBaseModuleInformationData.h"

namespace TB::Base {

std::string AdvertisementInformationData::ModuleKey() const { return "TBAdvertisement"; }
// Lower-case "p", unlike the type's name.
std::string CrossPromotion3InformationData::ModuleKey() const { return "TBCrosspromotion3"; }
std::string AccountInformationData::ModuleKey() const { return "TBAccount"; }
std::string UpdaterInformationData::ModuleKey() const { return "TBUpdater"; }
std::string WeChatInformationData::ModuleKey() const { return "TBWeChat"; }
// This key and "TBHuawei" are also spelled out in TBPrivacyPolicyDataHelper::ExcludedModules;
// change them together.
std::string AnalyticsInformationData::ModuleKey() const { return "TBAnalytics"; }
std::string GameSettingsInformationData::ModuleKey() const { return "TBGameSettings"; }
std::string MyCenterInformationData::ModuleKey() const { return "TBMyCenter"; }
std::string Referral2InformationData::ModuleKey() const { return "TBReferral2"; }
std::string HuaweiInformationData::ModuleKey() const { return "TBHuawei"; }
std::string XiaomiInformationData::ModuleKey() const { return "TBXiaomi"; }
// Plural, while the type's name is singular.
std::string PermissionInformationData::ModuleKey() const { return "TBPermissions"; }
std::string PushNotificationsInformationData::ModuleKey() const { return "TBPushNotifications"; }

}  // namespace TB::Base
