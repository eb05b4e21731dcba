/*
 * Defines the settings records of the optional modules, one type per module on a common base. The
 * base carries the backend query fields, the `enabled` switch and a virtual ModuleKey, so code can
 * handle modules alike through a base reference and still learn which one it holds. The derived
 * records add only data. Each is followed by its JSON field list, which has to change along with
 * the struct. Switches start false and strings empty, so a module whose settings are absent stays
 * off.
 */
#pragma once

#include <string>

#include "TBFramework/TBBase/RuntimeData/InformationData.h"

namespace TB::Base {

// A record of an optional module: `enabled` says the module exists in this build. Each derived
// record's JSON field list repeats the base fields first, because the reader visits one list.
struct ModuleInformationData : InformationData {
    // False by default, so a module has to be switched on explicitly by the resource or the local
    // settings.
    bool enabled = false;
    std::string version;

    // Virtual so that a derived record can be deleted through a ModuleInformationData pointer.
    // InformationData has no virtual destructor, so deleting through that type would be undefined.
    virtual ~ModuleInformationData() = default;
    // Pure, which keeps this base abstract: a new module record cannot be created until it names
    // its key.
    virtual std::string ModuleKey() const = 0;

protected:
    // Protected, so only derived records can be copied or assigned as a whole; assigning through
    // two base references would copy the shared fields and lose the rest. All five are spelled out
    // because the declared destructor suppresses the implicit moves, and the declared copy and
    // move constructors suppress the default constructor.
    ModuleInformationData() = default;
    ModuleInformationData(const ModuleInformationData&) = default;
    ModuleInformationData(ModuleInformationData&&) = default;
    ModuleInformationData& operator=(const ModuleInformationData&) = default;
    ModuleInformationData& operator=(ModuleInformationData&&) = default;
};

struct AdvertisementInformationData final : ModuleInformationData {
    std::string ModuleKey() const override;
};
// Even a record without fields of its own needs this list, or its inherited `enabled` would not be
// read.
ENGINE_JSON_RECORD(AdvertisementInformationData, apiVersion, cmsDataVersion, dataFetchingArguments, enabled, version)

struct CrossPromotion3InformationData final : ModuleInformationData {
    std::string ModuleKey() const override;
};
ENGINE_JSON_RECORD(CrossPromotion3InformationData, apiVersion, cmsDataVersion, dataFetchingArguments, enabled, version)

struct AccountInformationData final : ModuleInformationData {
    bool nonSkippableFlowEnabled = false;
    // The welcome screen has one switch for each region, so turning it on for Global leaves China
    // unchanged.
    bool enableWelcomeScreenOnStartForGlobal = false;
    bool enableWelcomeScreenOnStartForChina = false;
    bool initialConnectionAutoTimeoutEnabled = false;
    bool alwaysShowAccountEnabled = false;
    bool enableUDCOneClickLogin = false;
    // Plain text next to the switch above; nothing here ties the two, so the login can be switched
    // on while the id is still empty.
    std::string udcClientId;

    std::string ModuleKey() const override;
};
ENGINE_JSON_RECORD(AccountInformationData, apiVersion, cmsDataVersion, dataFetchingArguments, enabled, version,
                   nonSkippableFlowEnabled, enableWelcomeScreenOnStartForGlobal, enableWelcomeScreenOnStartForChina,
                   initialConnectionAutoTimeoutEnabled, alwaysShowAccountEnabled, enableUDCOneClickLogin, udcClientId)

struct UpdaterInformationData final : ModuleInformationData {
    std::string ModuleKey() const override;
};
ENGINE_JSON_RECORD(UpdaterInformationData, apiVersion, cmsDataVersion, dataFetchingArguments, enabled, version)

struct WeChatInformationData final : ModuleInformationData {
    // Ids like these are empty in the committed resource and come from the local settings.
    std::string weChatAppID;
    std::string weChatTemplateID;
    std::string weChatUniversalLink;

    std::string ModuleKey() const override;
};
ENGINE_JSON_RECORD(WeChatInformationData, apiVersion, cmsDataVersion, dataFetchingArguments, enabled, version,
                   weChatAppID, weChatTemplateID, weChatUniversalLink)

struct AnalyticsInformationData final : ModuleInformationData {
    // One switch for each analytics service, independent of each other and of `enabled`: a record
    // may have `enabled` false and firebaseEnabled true, so code that needs both must test both.
    bool sensorsDataEnabled = false;
    bool engineAnalyticsEnabled = false;
    bool appsFlyerEnabled = false;
    bool firebaseEnabled = false;
    // Spelled without the final "d" of its neighbours; the JSON list below uses the same spelling,
    // so a rename must cover both.
    bool mixpanelEnable = false;
    std::string sensorsDataAppName;
    // Tells whether the channel text below applies; the text may be empty even when this is true.
    bool sensorsDataReleaseChannelEnabled = false;
    std::string sensorsDataReleaseChannel;
    // Debug and production addresses are stored side by side, and the record itself does not
    // choose between them.
    std::string sensorsDataDebugServerURL;
    std::string sensorsDataProductionServerURL;
    std::string appsFlyerAppId;
    std::string mixpanelToken;

    std::string ModuleKey() const override;
};
ENGINE_JSON_RECORD(AnalyticsInformationData, apiVersion, cmsDataVersion, dataFetchingArguments, enabled, version,
                   sensorsDataEnabled, engineAnalyticsEnabled, appsFlyerEnabled, firebaseEnabled, mixpanelEnable,
                   sensorsDataAppName, sensorsDataReleaseChannelEnabled, sensorsDataReleaseChannel,
                   sensorsDataDebugServerURL, sensorsDataProductionServerURL, appsFlyerAppId, mixpanelToken)

struct GameSettingsInformationData final : ModuleInformationData {
    std::string ModuleKey() const override;
};
ENGINE_JSON_RECORD(GameSettingsInformationData, apiVersion, cmsDataVersion, dataFetchingArguments, enabled, version)

struct MyCenterInformationData final : ModuleInformationData {
    std::string appIconPath;
    bool marketingPopupEnabled = false;
    // Worded as a negative: the default false means that personalized notifications are not
    // disabled.
    bool privacyServicesPersonalizedPushNotificationsDisabled = false;

    std::string ModuleKey() const override;
};
ENGINE_JSON_RECORD(MyCenterInformationData, apiVersion, cmsDataVersion, dataFetchingArguments, enabled, version,
                   appIconPath, marketingPopupEnabled, privacyServicesPersonalizedPushNotificationsDisabled)

struct Referral2InformationData final : ModuleInformationData {
    bool alwaysShowInMyCenter = false;

    std::string ModuleKey() const override;
};
ENGINE_JSON_RECORD(Referral2InformationData, apiVersion, cmsDataVersion, dataFetchingArguments, enabled, version,
                   alwaysShowInMyCenter)

struct HuaweiInformationData final : ModuleInformationData {
    std::string huaweiAppID;
    std::string agconnectJsonPath;
    std::string huaweiProductID;
    // Credential: it arrives through the local settings merge, so keep it out of the committed
    // resource and out of log lines.
    std::string huaweiClientSecret;

    std::string ModuleKey() const override;
};
ENGINE_JSON_RECORD(HuaweiInformationData, apiVersion, cmsDataVersion, dataFetchingArguments, enabled, version,
                   huaweiAppID, agconnectJsonPath, huaweiProductID, huaweiClientSecret)

struct XiaomiInformationData final : ModuleInformationData {
    // Named without a vendor prefix, unlike the Huawei record's huaweiAppID.
    std::string appID;
    std::string appKey;

    std::string ModuleKey() const override;
};
ENGINE_JSON_RECORD(XiaomiInformationData, apiVersion, cmsDataVersion, dataFetchingArguments, enabled, version, appID,
                   appKey)

struct PermissionInformationData final : ModuleInformationData {
    std::string ModuleKey() const override;
};
ENGINE_JSON_RECORD(PermissionInformationData, apiVersion, cmsDataVersion, dataFetchingArguments, enabled, version)

struct PushNotificationsInformationData final : ModuleInformationData {
    bool sonelPushEnabled = false;
    // Debug and live credentials are separate pairs; an id has to be used with the key of the same
    // pair.
    std::string sonelPushDebugAppId;
    std::string sonelPushDebugAppKey;
    std::string sonelPushLiveAppId;
    std::string sonelPushLiveAppKey;
    std::string sonelPushLocation;
    // For the config service only host name and backup address differ between debug and live;
    // protocol, URL and port below are shared by both.
    std::string sonelPushConfigServiceEntityDebugHostName;
    std::string sonelPushConfigServiceEntityDebugBackupIp;
    std::string sonelPushConfigServiceEntityLiveHostName;
    std::string sonelPushConfigServiceEntityLiveBackupIp;
    std::string sonelPushConfigServiceEntityProtocol;
    std::string sonelPushConfigServiceEntityUrl;
    // Kept as text, so it must be converted before use as a number, and the default is an empty
    // string, not 0.
    std::string sonelPushConfigServiceEntityPort;
    // The log service has a single set of values, with no debug and live variants.
    std::string sonelPushLogServiceEntityHostName;
    std::string sonelPushLogServiceEntityBackupIp;
    std::string sonelPushLogServiceEntityProtocol;
    std::string sonelPushLogServiceEntityUrl;
    std::string sonelPushLogServiceEntityPort;

    std::string ModuleKey() const override;
};
// The longest of the lists: a push field added above but missed here would silently keep its
// default.
ENGINE_JSON_RECORD(PushNotificationsInformationData, apiVersion, cmsDataVersion, dataFetchingArguments, enabled,
                   version, sonelPushEnabled, sonelPushDebugAppId, sonelPushDebugAppKey, sonelPushLiveAppId,
                   sonelPushLiveAppKey, sonelPushLocation, sonelPushConfigServiceEntityDebugHostName,
                   sonelPushConfigServiceEntityDebugBackupIp, sonelPushConfigServiceEntityLiveHostName,
                   sonelPushConfigServiceEntityLiveBackupIp, sonelPushConfigServiceEntityProtocol,
                   sonelPushConfigServiceEntityUrl, sonelPushConfigServiceEntityPort,
                   sonelPushLogServiceEntityHostName, sonelPushLogServiceEntityBackupIp,
                   sonelPushLogServiceEntityProtocol, sonelPushLogServiceEntityUrl, sonelPushLogServiceEntityPort)

}  // namespace TB::Base
