/*
 * Shared support for connection tests: a fake module service whose events the test fires by hand,
 * and a fixture that starts the framework against a loopback server. SetUp prepares the backend
 * addresses, startup hooks, scene and analytics; StartApp then writes the runtime data, subscribes
 * to state changes and loads the scene. Tests read the outcome from the recorded states and from
 * the analytics events sent.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../DataFetch/DataFetchTestSupport.h"
#include "../DataFetch/LoopbackRegionServer.h"
#include "TBFramework/TBAnalytics/AnalyticsTestData.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/Connection/IConnectionInterface.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionManager.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "engine/analytics/RecordingAnalytics.h"
#include "engine/core/SceneManager.h"

namespace TB::Base::testing {

// A module service taking part in the connection state, driven by the test.
class FakeConnectionInterface : public IConnectionInterface {
public:
    // The key is what TargetModuleKey reports, so a test can create several fakes that stand for
    // different modules.
    explicit FakeConnectionInterface(std::string key = "TBAccount") : _key(std::move(key)) {}

    // The accessors hand out references to the public members below, so what a subscriber adds
    // here is reached when the test invokes the member.
    engine::Event<IConnectionInterface*>& OnReadyToGoOnline() override { return ready; }
    engine::Event<std::string>& OnConnectionErrorOccurred() override { return error; }
    engine::Event<IConnectionInterface*, TryAgainConnectionPopupConfig>& OnTryAgainPopupRequested() override {
        return tryAgain;
    }
    engine::Event<IConnectionInterface*, std::string>& OnFailedToConnectOnline() override { return failed; }
    engine::Event<std::string>& OnConnectionDurationAfterBackendDataEventRequested() override { return duration; }
    std::string TargetModuleKey() const override { return _key; }
    std::string TypeName() const override { return "TB.Account.TBAccountConnectionInterface"; }

    // Passes the fake itself as the sender, so the receiver can tell which service is ready.
    void GoOnline() { ready.Invoke(this); }
    void Fail(const std::string& reason) { failed.Invoke(this, reason); }

    engine::Event<IConnectionInterface*> ready;
    engine::Event<std::string> error;
    engine::Event<IConnectionInterface*, TryAgainConnectionPopupConfig> tryAgain;
    engine::Event<IConnectionInterface*, std::string> failed;
    engine::Event<std::string> duration;

private:
    std::string _key;
};

// The framework root started on the first scene against a loopback backend, with analytics
// ready so the connection events can be read back.
class ConnectionTest : public DataFetchTest {
protected:
    void SetUp() override {
        DataFetchTest::SetUp();
        // The server is a member and so already exists here. Its address must be in the resource
        // before StartApp brings up the framework.
        UseBackend(server.BaseUrl());
        TBFrameworkRegistry::RegisterStartupHooks();
        // The scene needs no content of its own; it has to be registered so that StartApp can load
        // it by name.
        engine::SceneManager::Register("TBStarter", [](engine::Scene) {});
        analytics = std::make_unique<Analytics::TBAnalytics>();
        analytics->Initialize(Analytics::testing::SensorsConfigured());
    }

    // Both regions get the same address, so requests end at the given server whichever region is
    // chosen. Calling it again before StartApp swaps the backend.
    void UseBackend(const std::string& baseUrl) {
        WriteResource("TBBase/TBBaseDataFetcherUrls.json", R"({"CNDataUrlBaseProduction": ")" + baseUrl +
                                                               R"(", "USDataUrlBaseProduction": ")" + baseUrl + R"("})");
    }

    // baseInformationData switches as JSON members, e.g. R"("canPlayOffline":true)".
    void StartApp(const std::string& baseSwitches = R"("canPlayOffline":true)") {
        // The comma is added only when there are switches: an empty string leaves just
        // killPrivacyPolicy, while the default gives
        // {"killPrivacyPolicy":true,"canPlayOffline":true}.
        WriteRuntimeData(R"({"baseInformationData":{"killPrivacyPolicy":true)" +
                         (baseSwitches.empty() ? std::string() : "," + baseSwitches) + "}}");
        // Subscribed before the scene is loaded, so state changes during startup are recorded as
        // well.
        TBBaseConnectionManager::Instance().OnConnectionStatusUpdated.Add(
            [this](TBBaseConnectionState state) { states.push_back(state); });
        engine::SceneManager::LoadScene("TBStarter");
        Step();
    }

    TBBaseConnectionManager& manager() { return TBBaseConnectionManager::Instance(); }

    // Returns copies in the order sent. They stay as they were when more events follow, so a test
    // must call it again to see newer ones.
    static std::vector<engine::AnalyticsSentEvent> Sent(const std::string& name) {
        std::vector<engine::AnalyticsSentEvent> found;
        for (const auto& event : engine::RecordingAnalytics::Current()->SentEvents())
            if (event.name == name) found.push_back(event);
        return found;
    }
    template <class T>
    static T Param(const engine::AnalyticsSentEvent& event, const std::string& key) {
        // T must be the exact type stored in the variant: std::get does not convert and throws on
        // a mismatch, so asking for an int where a long is stored ends the test.
        for (const auto& [name, value] : event.parameters)
            if (name == key) return std::get<T>(value);
        // A missing parameter marks the test as failed but lets it run on with a default value.
        ADD_FAILURE() << event.name << " has no parameter " << key;
        return T{};
    }

    LoopbackRegionServer server;
    std::unique_ptr<Analytics::TBAnalytics> analytics;
    // Holds each reported state in order, repeats included, so tests can check the sequence and
    // not just the final state.
    std::vector<TBBaseConnectionState> states;
};

}  // namespace TB::Base::testing
