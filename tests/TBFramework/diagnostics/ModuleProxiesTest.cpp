/*
 * Runs framework module proxies through their start-up and checks what they announce over the
 * shared event aggregator. The fixture subscribes to the initialized and launched events and
 * stores the keys it hears. A table-driven test then builds one proxy per row, initializes it,
 * launches it and compares those lists with the row's key. Two further tests follow the
 * diagnostics proxy's static instance: it must be set before the initialized event goes out, and
 * be null after a restart and after the proxy is destroyed. Event order matters throughout, so the
 * checks sit directly after the call that should have caused the event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/TBAccountProxy.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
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
#include "engine/testing/EngineTest.h"

using TB::Base::ITBBaseModuleProxy;
using TB::Base::EventAggregator::OnModuleInitializedEvent;
using TB::Base::EventAggregator::OnModuleLaunchedEvent;
using TB::Base::EventAggregator::TBBaseEventAggregator;
using TB::Diagnostics::TBDiagnosticsProxy;

namespace {

class ModuleProxiesTest : public engine::testing::EngineTest {
protected:
    // Keys in order of arrival. The table test empties both lists before each row, so a report
    // from the previous module can't satisfy the next one.
    std::vector<std::string> initialized, launched;

    void SetUp() override {
        EngineTest::SetUp();
        // Both handlers capture this and write into the fixture's members, so they may only fire
        // while the fixture is alive.
        TBBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Subscribe(
            [this](const std::string& key) { initialized.push_back(key); });
        TBBaseEventAggregator::GetEvent<OnModuleLaunchedEvent>().Subscribe(
            [this](const std::string& key) { launched.push_back(key); });
    }
};

// Returns a factory instead of a proxy, so building the table constructs no module. A proxy exists
// only during its own turn of the loop.
template <class T>
std::function<std::unique_ptr<ITBBaseModuleProxy>()> Make() {
    return [] { return std::make_unique<T>(); };
}

TEST_F(ModuleProxiesTest, EveryModuleReportsItsKeyAtOnce) {
    const struct {
        std::function<std::unique_ptr<ITBBaseModuleProxy>()> make;
        // The key isn't always the class name: TBPermissionHandler reports "TBPermissions" and
        // TBCrossPromotion3 reports "TBCrosspromotion3" with a small p. The loop compares these
        // strings exactly.
        std::string key;
    } cases[] = {
        {Make<TB::Xiaomi::TBXiaomi>(), "TBXiaomi"},
        {Make<TB::WeChat::TBWeChat>(), "TBWeChat"},
        {Make<TB::Updater::TBUpdaterProxy>(), "TBUpdater"},
        {Make<TB::Referral2::TBReferral2>(), "TBReferral2"},
        {Make<TB::PushNotifications::TBPushNotifications>(), "TBPushNotifications"},
        {Make<TB::Permissions::TBPermissionHandler>(), "TBPermissions"},
        {Make<TB::MyCenter::TBMyCenter>(), "TBMyCenter"},
        {Make<TB::Huawei::TBHuaweiProxy>(), "TBHuawei"},
        {Make<TB::GameSettings::TBGameSettings>(), "TBGameSettings"},
        {Make<TBDiagnosticsProxy>(), "TBDiagnostics"},
        {Make<TB::CrossPromotion3::TBCrossPromotion3>(), "TBCrosspromotion3"},
        {Make<TB::Analytics::TBAnalytics>(), "TBAnalytics"},
        {Make<TB::Account::TBAccountProxy>(), "TBAccount"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        initialized.clear();
        launched.clear();
        // The unique_ptr ends with this turn of the loop, so a proxy is destroyed before the next
        // one is made.
        auto proxy = c.make();
        EXPECT_EQ(proxy->GetModuleKey(), c.key);
        proxy->Initialize();
        // These report themselves once their texts have loaded.
        if (c.key == "TBAnalytics" || c.key == "TBPermissions" || c.key == "TBHuawei" || c.key == "TBXiaomi" ||
            c.key == "TBCrosspromotion3")
            RunUntil([this] { return !initialized.empty(); });
        // Comparing the whole list checks the count as well as the key: a second report, or one
        // from another module, fails here.
        EXPECT_EQ(initialized, std::vector<std::string>{c.key});
        EXPECT_TRUE(launched.empty());
        // No frame is run between this call and the next check, so the launched event has to
        // arrive before Launch returns.
        proxy->Launch();
        EXPECT_EQ(launched, std::vector<std::string>{c.key});
        EXPECT_FALSE(proxy->IsModuleOnScreen());
        EXPECT_FALSE(proxy->IsModuleInTheBackground());
        // The account module takes the framework's moves (its screens come and go with its flow).
        const bool movable = c.key == "TBAccount";
        // The order of these three matters, as the last one reads the state the background move
        // left. TBAccount gives true, true, true; the other rows give false, false, false.
        EXPECT_EQ(proxy->TryMoveModuleToScreen(), movable);
        EXPECT_EQ(proxy->TryMoveModuleToBackground(), movable);
        EXPECT_EQ(proxy->IsModuleInTheBackground(), movable);
    }
}

TEST_F(ModuleProxiesTest, DiagnosticsProxyStoresItselfBeforeReporting) {
    EXPECT_EQ(TBDiagnosticsProxy::Instance(), nullptr);
    TBDiagnosticsProxy proxy;
    // Starts as null, so the check below also fails if the event never arrives.
    TBDiagnosticsProxy* seenWhenReported = nullptr;
    // Instance() is read at the moment of the event. A proxy that reported first and stored itself
    // afterwards would leave null here.
    TBBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Subscribe(
        [&](const std::string&) { seenWhenReported = TBDiagnosticsProxy::Instance(); });

    proxy.Initialize();
    EXPECT_EQ(TBDiagnosticsProxy::Instance(), &proxy);
    EXPECT_EQ(seenWhenReported, &proxy);
    EXPECT_EQ(initialized, std::vector<std::string>{"TBDiagnostics"});
}

TEST_F(ModuleProxiesTest, DiagnosticsInstanceIsForgottenWithANewWorld) {
    auto proxy = std::make_unique<TBDiagnosticsProxy>();
    proxy->Initialize();
    // The proxy object outlives the restart, yet Instance() must be null until that same object is
    // initialized again.
    Restart();
    EXPECT_EQ(TBDiagnosticsProxy::Instance(), nullptr);
    proxy->Initialize();
    proxy.reset();
    EXPECT_EQ(TBDiagnosticsProxy::Instance(), nullptr) << "a destroyed proxy is not handed out";
}

}  // namespace
