#include "app/runner/AppRegistry.h"

#include "TBFramework/TBAccount/TBAccountProxy.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/Modules/ITBBaseModuleProxy.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBCrossPromotion3/TBCrossPromotion3.h"
#include "TBFramework/TBGameSettings/TBGameSettings.h"
#include "TBFramework/TBHuawei/TBHuaweiProxy.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "TBFramework/TBPermissions/TBPermissionHandler.h"
#include "TBFramework/TBPushNotifications/TBPushNotifications.h"
#include "TBFramework/TBReferral2/TBReferral2.h"
#include "TBFramework/TBUpdater/TBUpdaterProxy.h"
#include "TBFramework/TBWeChat/TBWeChat.h"
#include "TBFramework/TBXiaomi/TBXiaomi.h"
#include "TBFramework/diagnostics/TBDiagnosticsProxy.h"
#include "engine/core/SceneManager.h"

namespace TB::QL {

void AppRegistry::RegisterScenes() {
    // The first scene of every build; it stays empty until the start module fills it.
    engine::SceneManager::Register("TBStarter", [](engine::Scene) {});
}

void AppRegistry::RegisterModuleProxies() {
    using Base::ITBBaseModuleProxy;
    using Base::TBBaseReflectionHelper;
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Xiaomi::TBXiaomi>("TBXiaomi");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, WeChat::TBWeChat>("TBWeChat");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Updater::TBUpdaterProxy>("TBUpdaterProxy");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Referral2::TBReferral2>("TBReferral2");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, PushNotifications::TBPushNotifications>("TBPushNotifications");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Permissions::TBPermissionHandler>("TBPermissionHandler");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, MyCenter::TBMyCenter>("TBMyCenter");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Huawei::TBHuaweiProxy>("TBHuaweiProxy");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, GameSettings::TBGameSettings>("TBGameSettings");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Diagnostics::TBDiagnosticsProxy>("TBDiagnosticsProxy", AppUnit);
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, CrossPromotion3::TBCrossPromotion3>("TBCrossPromotion3");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Analytics::TBAnalytics>("TBAnalytics");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Account::TBAccountProxy>("TBAccountProxy");
}

void AppRegistry::RegisterPrefabs() { Base::TBFrameworkRegistry::RegisterPrefabs(); }

void AppRegistry::RegisterStartupHooks() { Base::TBFrameworkRegistry::RegisterStartupHooks(); }

void AppRegistry::RegisterAll() {
    RegisterScenes();
    RegisterModuleProxies();
    RegisterPrefabs();
    RegisterStartupHooks();
}

}  // namespace TB::QL
