#include "TBFramework/TBPushNotifications/TBPushNotifications.h"

#include <gmock/gmock.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "OutreachBackend.h"
#include "TBFramework/TBBase/Facades/TBBasePushNotificationsProxyManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBPushNotifications/TBPushNotificationsNativeListener.h"
#include "TBFramework/testmode/TBConsole.h"
#include "TBFramework/testmode/TBOutreachConsoleCommands.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "sdk/push/PushServiceStandIn.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"

namespace TB::PushNotifications {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// What a registration callback reports. The defaulted comparison lets an assertion check both
// values at once.
struct Outcome {
    bool success = false;
    int code = 0;
    bool operator==(const Outcome&) const = default;
};

class TBPushNotificationsTest : public engine::testing::EngineTest {
protected:
    // The facade with the module behind it, as the framework starts them.
    void StartModule(engine::RuntimePlatform platform) {
        // Set first because the module's behaviour hangs on it: Android answers without a request,
        // while the Linux player posts to the backend.
        engine::Application::SetPlatform(platform);
        // The proxy is registered under its name before the facade's Initialize, which relies on
        // that registration to reach the module.
        Base::TBBaseReflectionHelper::Register<Base::ITBBasePushNotificationsProxy, TBBasePushNotificationsProxy>(
            "TBBasePushNotificationsProxy");
        Base::TBBasePushNotificationsProxyManager::Instance().Initialize();
        module = std::make_unique<TBPushNotifications>();
        module->Initialize();
    }
    void Serve() {
        backend.emplace(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Backend", "",
                        [this](const std::string& line) { backendLines.push_back(line); });
        server.server().Post(devbackend::OutreachBackend::PushRegisterPath, [this](const httplib::Request& request, httplib::Response& response) {
            int status = 200;
            // Recorded before an answer is chosen, so a request met with a canned answer is
            // counted too.
            bodies.push_back(request.body);
            // When served holds a text, the backend is not called at all and the status stays 200;
            // its registration count then does not grow.
            const std::string answer = served.empty() ? backend->HandlePushRegistration(request.get_header_value("Content-Type"),
                                                                                         request.get_header_value("x-user-api-version"),
                                                                                         request.body, status)
                                                      : served;
            response.status = status;
            response.set_content(answer, "application/json");
        });
        server.Start();
        core.gameInformationData.region = Base::TBBaseRegion::Global;
        core.gameInformationData.regionsEndpoints = {{"Global", server.Url("/")}};
        // Hands out a pointer to the fixture's own core, so later changes to core are seen without
        // setting the source again.
        Base::TBBaseUIS::SetCoreDataSource([this] { return &core; });
    }
    // The module goes first, then the engine, and the server stops last, so it is still listening
    // while the other two shut down.
    void TearDown() override {
        module.reset();
        EngineTest::TearDown();
        server.Stop();
    }
    // Steps the engine until the callback has run or the wait is over. An empty result means that
    // nobody answered, which is different from a failure such as {false, -1}. Tests that expect
    // silence pass a short wait, since they use it up in full.
    std::optional<Outcome> Register(const std::string& userId, double wait = 3.0) {
        std::optional<Outcome> outcome;
        Base::TBBasePushNotificationsProxyManager::Instance().RegisterUserForPushNotifications(
            userId, [&outcome](bool success, int code) { outcome = Outcome{success, code}; });
        StepUntilRealTime([&] { return outcome.has_value(); }, wait);
        return outcome;
    }

    std::unique_ptr<TBPushNotifications> module;
    engine::testing::LoopbackServer server;
    std::optional<devbackend::OutreachBackend> backend;
    Base::TBBaseRuntimeCoreData core;
    std::vector<std::string> bodies;
    std::vector<std::string> backendLines;
    std::string served;  // in place of the backend's own answer when set
};

TEST_F(TBPushNotificationsTest, OnAndroidARegistrationSucceedsAtOnceWithoutARequest) {
    Serve();
    StartModule(engine::RuntimePlatform::Android);
    int calls = 0;
    Base::TBBasePushNotificationsProxyManager::Instance().RegisterUserForPushNotifications("1001", [&](bool success, int code) {
        ++calls;
        EXPECT_TRUE(success);
        EXPECT_EQ(code, 0);
    });
    EXPECT_EQ(calls, 1) << "in the same call";
    Base::TBBasePushNotificationsProxyManager::Instance().RegisterUserForPushNotifications("1001");
    // Leaves time for a request to reach the server, so that the empty list below means none was
    // sent.
    StepForRealTime(0.1);
    EXPECT_TRUE(bodies.empty());
}

TEST_F(TBPushNotificationsTest, WithoutTheModuleNothingAnswers) {
    Base::TBBaseReflectionHelper::Register<Base::ITBBasePushNotificationsProxy, TBBasePushNotificationsProxy>("TBBasePushNotificationsProxy");
    Base::TBBasePushNotificationsProxyManager::Instance().Initialize();
    int calls = 0;
    // Facade and proxy are in place but no module was created. The callback is then not called
    // even with a failure, so callers cannot count on an answer.
    Base::TBBasePushNotificationsProxyManager::Instance().RegisterUserForPushNotifications("1001", [&](bool, int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

// The desktop player registers its own token; the body keeps the backend's key order and the
// log names neither the user nor the token.
TEST_F(TBPushNotificationsTest, TheDesktopRegistersWithTheBackendInItsKeyOrder) {
    Serve();
    engine::Application::SetIdentifier("com.tobrik.quillora");
    StartModule(engine::RuntimePlatform::LinuxPlayer);
    const std::string token = module->GetPushToken();
    ASSERT_EQ(token.size(), 32u);
    // The extra parentheses keep the macro from splitting the braces at their comma into two
    // arguments.
    EXPECT_EQ(Register("child-1001"), (Outcome{true, 0}));
    ASSERT_EQ(bodies.size(), 1u);
    // Compared as raw text rather than as parsed JSON, because a parsed comparison would not
    // notice a change in the order of the keys.
    EXPECT_EQ(bodies[0], R"({"userId":"child-1001","platform":"","pushSdk":"desktop","pushToken":")" + token +
                             R"(","bundleId":"com.tobrik.quillora","language":"english"})");
    EXPECT_EQ(backend->PushRegistrations(), 1);
    EXPECT_THAT(backendLines, ElementsAre(HasSubstr("user child-1001, platform , sdk desktop, token " + token.substr(0, 4))));
    for (const auto& line : log().Lines()) {
        EXPECT_THAT(line.message, Not(HasSubstr(token)));
        EXPECT_THAT(line.message, Not(HasSubstr("child-1001")));
    }
    // The log gives the length in place of the value: "child-1001" has ten characters.
    EXPECT_TRUE(log().Contains(R"("userId":"<10 characters>")"));

    // The module is started anew and still reports the same token, so the token is stored rather
    // than made at each start.
    Restart();
    StartModule(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(module->GetPushToken(), token) << "one token per installation";
}

TEST_F(TBPushNotificationsTest, TheAnswerDecidesTheOutcome) {
    // Code 0 is the one success. Another code is passed on with a failure, as with 3, and an
    // answer without a code, an empty one or one that is not JSON becomes -1.
    const std::pair<std::string, Outcome> cases[] = {
        {R"({"code":0,"message":"success"})", {true, 0}},
        {R"({"code":3,"message":"no"})", {false, 3}},
        {R"({"message":"no code"})", {false, -1}},
        {"", {false, -1}},
        {"not json", {false, -1}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const auto [success, code] = TBPushNotificationsAPIRequester::ReadAnswer(text);
        EXPECT_EQ((Outcome{success, code}), expected);
    }
    Serve();
    StartModule(engine::RuntimePlatform::LinuxPlayer);
    // Sends the same refusal through the whole path, to show that the backend's code 3 arrives
    // unchanged at the facade's callback.
    served = R"({"code":3,"message":"no"})";
    EXPECT_EQ(Register("child-1001"), (Outcome{false, 3}));
    served.clear();
    EXPECT_EQ(Register("  ", 0.3), std::nullopt) << "no user id: no request and no answer";
    EXPECT_TRUE(log().Contains("User Id or Client Id is null or empty"));
}

TEST_F(TBPushNotificationsTest, PayloadsGiveTheirKeyAndData) {
    struct Case {
        std::string payload;
        bool ok;
        std::string key;
        std::string data;
    };
    // The outer "data" is a string that itself holds JSON, so a payload is parsed twice. An empty
    // inner data is accepted, but a key that is a number, as in {"key":5}, is refused like text
    // that cannot be parsed.
    const Case cases[] = {
        {R"({"data":"{\"key\":\"Referral_OpenUserRewardsPage\",\"data\":\"\"}"})", true, "Referral_OpenUserRewardsPage", ""},
        {R"({"data":"{\"key\":\"Open\",\"data\":\"qllesson://open?id=7&token=abc\"}"})", true, "Open", "qllesson://open?id=7&token=abc"},
        {R"({"other":"x"})", false, "", ""},
        {R"({"data":"not json"})", false, "", ""},
        {R"({"data":"{\"key\":5}"})", false, "", ""},
        {"  ", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        // Starting from "stale" proves that a failed parse empties both outputs, so a caller
        // cannot pick up values left from an earlier notification.
        std::string key = "stale", data = "stale";
        EXPECT_EQ(TBPushNotificationUtility::TryGetNotificationData(c.payload, key, data), c.ok);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(data, c.data);
    }
    EXPECT_TRUE(log().Contains("Failed to parse notification data. It's null or empty."));

    StartModule(engine::RuntimePlatform::IPhonePlayer);
    std::vector<std::string> opened;
    Base::TBBasePushNotificationsProxyManager::Instance().OnPushNotificationOpened += [&](std::string key, std::string data) {
        opened.push_back(key + " " + data);
    };
    // The flag true marks the payload as opened by a tap, which selects the opened event.
    module->Platform()->DeliverPayload(cases[1].payload, true);
    EXPECT_THAT(opened, ElementsAre("Open qllesson://open?id=7&token=abc"));
    for (const auto& line : log().Lines()) EXPECT_THAT(line.message, Not(HasSubstr("qllesson://"))) << "a deep link is never logged";
    // The key is logged in full, but of the data just the length: the link in the second case has
    // 30 characters.
    EXPECT_TRUE(log().Contains("Notifying of Push Notification Opened with key Open and data <30 characters>"));
}

// The device's push service addresses the listener object by name: what it delivers reaches the
// facade's listeners, a tapped notification as opened, one that arrived as received; an
// unreadable payload is dropped. The console line stands in for the service in a running app.
TEST_F(TBPushNotificationsTest, ANotificationFromTheNativeSideReachesTheFacade) {
    StartModule(engine::RuntimePlatform::IPhonePlayer);
    auto* listener = engine::GameObject::Find(TBPushNotificationsNativeListener::ObjectName);
    ASSERT_NE(listener, nullptr);
    EXPECT_NE(listener->GetComponent<TBPushNotificationsNativeListenerIOS>(), nullptr);
    std::vector<std::string> heard;
    auto& facade = Base::TBBasePushNotificationsProxyManager::Instance();
    facade.OnPushNotificationOpened += [&](std::string key, std::string data) { heard.push_back("opened " + key + " " + data); };
    facade.OnPushNotificationReceived += [&](std::string key, std::string data) { heard.push_back("received " + key + " " + data); };

    using sdk::push::PushServiceStandIn;
    ASSERT_TRUE(PushServiceStandIn::DeliverOpened(PushServiceStandIn::Payload("Referral_OpenUserRewardsPage", R"({"url":"https://a.example/r"})")));
    ASSERT_TRUE(PushServiceStandIn::DeliverReceived(PushServiceStandIn::Payload("News", "")));
    // Delivery returns true for this text as well, so the result does not tell whether the payload
    // could be read. The error log and the missing entry in heard show that.
    ASSERT_TRUE(PushServiceStandIn::DeliverOpened("not a payload"));
    ASSERT_TRUE(PushServiceStandIn::DeliverLog("registered"));
    Step();
    Step();
    // The second entry ends in a space because the data of News is empty. The first shows that the
    // data is handed on as raw text, not unpacked.
    EXPECT_THAT(heard, ElementsAre(R"(opened Referral_OpenUserRewardsPage {"url":"https://a.example/r"})", "received News "));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Failed to parse notification data"));
    EXPECT_TRUE(log().Contains("Native Log: registered"));
    for (const auto& line : log().Lines()) EXPECT_THAT(line.message, Not(HasSubstr("a.example"))) << "payloads stay out of the log";

    heard.clear();
    Base::TBOutreachConsoleCommands::Register();
    // The command takes a plain link and wraps it as {"url":...} before delivery, so listeners get
    // the same form as from the push service.
    ASSERT_TRUE(Base::TBConsole::RunCommand("TBPushNotifications.Open Referral_OpenUserRewardsPage https://a.example/rewards"));
    Step();
    Step();
    EXPECT_THAT(heard, ElementsAre(R"(opened Referral_OpenUserRewardsPage {"url":"https://a.example/rewards"})"));
}

}  // namespace
}  // namespace TB::PushNotifications
