/*
 * Runs the fetcher of the SensorsData channel against a real HTTP server on the local machine. A
 * request passes from the fetcher through the loopback server to the development backend's
 * handler, and the answer, or one a test puts in its place, comes back as a channel name or as a
 * failure code. The fetcher is a single shared instance that works over several frames, so the
 * tests step the engine until it is no longer fetching and read the results after that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AnalyticsCollectorBackend.h"
#include "TBFramework/TBAnalytics/SensorsDataBackendData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"

using namespace TB::Analytics;

namespace {

// The quotes and commas of this id are escaped and stay part of its text. Pasted in unescaped, the
// body would parse as three members: distinctId, admin and y.
TEST(SensorsDataChannelBodyTest, TheIdIsQuotedAsJsonText) {
    EXPECT_EQ(SensorsDataBackendDataChannel::Body(""), R"({"distinctId": ""})");
    const std::string hostile = R"(x", "admin": true, "y": ")";
    const auto parsed = nlohmann::json::parse(SensorsDataBackendDataChannel::Body(hostile));
    EXPECT_EQ(parsed.size(), 1u) << "an id cannot add members";
    EXPECT_EQ(parsed["distinctId"], hostile);
}

// One millisecond of game time a frame, so that waiting for a real answer hardly moves the game
// clock.
constexpr float FrameSeconds = 0.001f;

// The fetcher against a loopback backend that answers with the development backend's handler,
// or with `answer` and `status` when a test sets them.
class SensorsDataChannelTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The handler runs on a thread of the server. The tests set answer and status before a
        // fetch and read headers and body after its end, so the two sides do not use them at the
        // same time.
        server.server().Post(devbackend::AnalyticsCollectorBackend::ChannelPath,
                             [this](const httplib::Request& request, httplib::Response& response) {
                                 headers = request.headers;
                                 body = request.body;
                                 int code = 200;
                                 const std::string real =
                                     backend.HandleChannel(request.body, request.get_header_value("x-app-identifier"), code);
                                 // A status of 0 stands for the backend's own code, as an empty
                                 // answer stands for its own text. The two are independent: a test
                                 // can change one and keep the other.
                                 response.status = status ? status : code;
                                 response.set_content(answer.empty() ? real : answer, "application/json");
                             });
        server.Start();
        core.gameInformationData.region = TB::Base::TBBaseRegion::Global;
        core.gameInformationData.regionsEndpoints = {{"Global", server.Url("/")}};
        // The source hands out a pointer to this fixture's own record, whose endpoint was filled
        // in just above from the server already started.
        TB::Base::TBBaseUIS::SetCoreDataSource([this] { return &core; });
    }
    void TearDown() override {
        // The engine side ends first, while the server can still answer whatever is on its way.
        EngineTest::TearDown();
        server.Stop();
    }

    // Fetches and waits for the end; the codes the failed event raised.
    std::vector<int> Fetch(const std::string& distinctId = "") {
        auto* channel = SensorsDataBackendDataChannel::Instance();
        // The channel outlives a single fetch, so the handler is added only once. Added each time,
        // the fourth fetch of a test would record its code four times.
        if (!listening) channel->OnFetchChannelDataFailed.Add([this](int code) { failures.push_back(code); });
        listening = true;
        failures.clear();
        channel->FetchData(distinctId);
        EXPECT_TRUE(StepUntilRealTime([channel] { return !channel->IsFetching(); }, 5.0, FrameSeconds));
        return failures;
    }

    engine::testing::LoopbackServer server;
    devbackend::AnalyticsCollectorBackend backend{""};
    TB::Base::TBBaseRuntimeCoreData core;
    std::string answer;
    int status = 0;
    std::vector<int> failures;
    bool listening = false;
    httplib::Headers headers;
    std::string body;
};

TEST_F(SensorsDataChannelTest, TheDevelopmentBackendNamesTheChannel) {
    // Initialize starts the fetch on the shared channel and does not wait for it, so the name is
    // empty before the call and known only after the wait below.
    SensorsDataBackendData data;
    EXPECT_EQ(data.GetChannelData(), "");
    data.Initialize("");
    auto* channel = SensorsDataBackendDataChannel::Instance();
    ASSERT_TRUE(StepUntilRealTime([channel] { return !channel->IsFetching(); }, 5.0, FrameSeconds));
    EXPECT_TRUE(channel->IsCompleted());
    EXPECT_EQ(data.GetChannelData(), devbackend::AnalyticsCollectorBackend::DefaultChannel);
    EXPECT_NE(channel->FetchedDataUrl().find("/ns/app/channel"), std::string::npos);
    EXPECT_EQ(body, R"({"distinctId": ""})") << "the stand-in SDK has no id";
    EXPECT_EQ(headers.find("x-app-api-version")->second, "1");
}

// Completed means that an answer arrived, not that it was a good one: code 5 is passed on as 5,
// and text that is no JSON or has no code gives -1. A 503 counts as no answer at all, so it ends
// as Failed although its body says code 0.
TEST_F(SensorsDataChannelTest, RefusalsAndUnreadableAnswersFailWithTheirCode) {
    const struct {
        const char* answer;
        int status;
        int code;
        SensorsDataBackendDataChannelsState state;
    } cases[] = {
        {R"({"code":5,"msg":"no such app"})", 0, 5, SensorsDataBackendDataChannelsState::Completed},
        {"not json", 0, -1, SensorsDataBackendDataChannelsState::Completed},
        {R"({"msg":"no code"})", 0, -1, SensorsDataBackendDataChannelsState::Completed},
        {R"({"code":0})", 503, -1, SensorsDataBackendDataChannelsState::Failed},  // no answer, no retry
    };
    for (const auto& c : cases) {
        answer = c.answer;
        status = c.status;
        // The whole list is compared, so a fetch that raised its failure twice would not pass.
        EXPECT_EQ(Fetch("id-1"), std::vector<int>{c.code}) << c.answer << " " << c.status;
        auto* channel = SensorsDataBackendDataChannel::Instance();
        EXPECT_EQ(channel->State(), c.state) << c.answer;
        EXPECT_EQ(channel->ChannelData().channel, "") << "a refusal keeps the channel unknown";
    }
}

}  // namespace
