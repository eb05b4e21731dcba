/*
 * Runs account binding end to end: a call on the account module's binding manager goes through the
 * WeChat module to an HTTP service on loopback, and the answer comes back as account events that
 * the fixture records in its fields. The fixture starts the server, signs in and adds its
 * listeners, and only then delivers the CMS data that brings the WeChat binding manager into
 * being, so the first status answer is not lost. A test makes its request and steps the engine
 * until the expected field is filled.
 */
#include "TBFramework/TBWeChat/TBWeChatAccountBinding.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/SignInSupport.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "TBFramework/TBAccount/TBBaseAccountProxy.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBWeChat/TBWeChat.h"
#include "WeChatBindingBackend.h"
#include "engine/graphics/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/qrcode/QRCodeDecoder.h"
#include "sdk/wechat/SimulatedWeChat.h"

namespace {

using namespace TB::Base::EventAggregator;
using TB::Account::TBAccount;
using TB::Account::TBAccountData;
using TB::WeChat::TBWeChatAccountBindingManager;
using TB::WeChat::TBWeChatDataAccountBindingRequestProcessor;
using devbackend::WeChatBindingBackend;
using sdk::wechat::SimulatedWeChat;

// The account module signed in with a phone account, the WeChat module, and the development
// backend's binding service on loopback as the account service's China address.
class TBWeChatAccountBindingTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The backend takes three callbacks by position: token to account, bind or unbind, and the
        // current status. They stand in for an account store, with the bound flag as its only
        // state.
        backend.emplace(WeChatBindingBackend::Accounts{
            [](const std::string& token) -> std::optional<std::string> {
                return token == "token-7" ? std::optional<std::string>("u-7") : std::nullopt;
            },
            [this](const std::string&, const std::string& identity, bool bind) {
                ++backendCalls;
                // exchange clears the flag and returns its old value in one step, so unbinding a
                // bound account answers 0 and a second attempt answers 4029.
                if (!bind) return bound.exchange(false) ? 0 : 4029;
                // A login code arrives with the prefix "code:". The code "taken-code" is therefore
                // refused with 4033 before the flag is set, and the account stays as it was.
                if (identity == "code:taken-code") return 4033;
                bound = true;
                return 0;
            },
            [this](const std::string&) { return bound.load(); }});
        backend->Mount(http.server(), true);
        // Runs ahead of routing, and Unhandled lets the normal handlers go on. A bind request is
        // counted here and again in the callback above, so use the counter to see whether it moved
        // and not as a number of requests.
        http.server().set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            if (request.path.rfind("/s/wechat/", 0) == 0) ++backendCalls;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        // A ticket whose picture is gone by the time it is fetched.
        http.server().Get("/broken/s/wechat/tempQRCode", [](const httplib::Request& request, httplib::Response& response) {
            // Built from the request's own Host header, so the picture address leads back to this
            // server on whatever port it has. No route is registered here for /gone.png.
            const std::string gone = "http://" + request.get_header_value("Host") + "/gone.png";
            response.set_content(R"({"code":0,"data":{"expireAt":60,"url":")" + gone + "\"}}", "application/json");
        });
        // One request a connection, so stopping the server waits for no idle one.
        http.server().set_keep_alive_max_count(1);
        http.Start();
        coreData.gameInformationData.regionsEndpoints = {{"China", http.Url("/")}};
        // The source hands out a pointer to the fixture's member, so a test can change the region
        // address later without registering again.
        TB::Base::TBBaseUIS::SetCoreDataSource([this] { return &coreData; });
        TB::Base::TBBaseReflectionHelper::Register<TB::Base::ITBBaseAccountProxy, TB::Account::TBBaseAccountProxy>("TBBaseAccountProxy");
        TB::Base::TBBaseAccountProxyManager::Instance().Initialize();
        TBAccount::CreateInstance().Initialize();
        // The token has to be the one the first backend callback accepts, or each request would
        // belong to no account.
        TB::Account::testing::SignIn({"u-7", "token-7", {1001}});
        weChat.Initialize();
        // These listeners must be in place before the CMS data below, because the announcement
        // that binding is available asks for the status right away.
        auto& account = TBAccount::Instance()->BindingManager();
        account.OnAccountBindingStatusUpdated.Add([this](bool isBound) { statuses.push_back(isBound); });
        account.OnQRCodeDataLoaded.Add([this](int64_t expire, std::vector<uint8_t> bytes) {
            qrExpire = expire;
            qrBytes = std::move(bytes);
        });
        account.OnScanQRCodeTimeLimitationDataLoaded.Add([this](int times, int interval) { checks = {times, interval}; });
        account.OnQRCodeDataRequestFailed.Add([this] { ++qrFailed; });
        // Result and message key are folded into one text, such as "ok:" or
        // "failed:AccountAlreadyBindTextKey", so one comparison checks both.
        account.OnAccountBindingRequestComplete.Add([this](bool ok, std::string key) { bindings.push_back((ok ? "ok:" : "failed:") + key); });
        account.OnSocialAppNotInstalled.Add([this] { ++notInstalled; });
        account.OnAccountBindingCanceled.Add([this] { ++canceled; });
        // The module offers binding once its CMS data are in.
        ASSERT_EQ(weChat.AccountBindingManager(), nullptr);
        // The text alone is not enough: the binding manager is checked only after the call that
        // reports all data as received. The values 3 and 2 come back later as the limits for
        // polling a scanned code.
        weChat.DataManager()->HandleOnReceiveData(R"({"boundCheckTimes":3,"boundCheckInterval":2})");
        weChat.DataManager()->HandleOnAllDataReceived();
        ASSERT_NE(weChat.AccountBindingManager(), nullptr);
        // Waits for the first status answer, so each test begins with exactly one entry expected
        // in statuses and can count on from there.
        WaitFor([this] { return !statuses.empty(); });
    }
    void TearDown() override {
        // The server stops first because its handlers use the fixture's members and run on the
        // server's own threads.
        http.Stop();
        EngineTest::TearDown();
    }
    // Gives up at the time limit, so an answer that never comes shows as a failed expectation and
    // not as a hang.
    void WaitFor(const std::function<bool()>& done) { StepUntilRealTime(done, 10.0); }
    static TB::Account::TBAccountBindingManager& Account() { return TBAccount::Instance()->BindingManager(); }

    // Declared ahead of the backend that mounts its handlers on it, and therefore destroyed after
    // it.
    engine::testing::LoopbackServer http;
    std::optional<WeChatBindingBackend> backend;
    TB::Base::TBBaseRuntimeCoreData coreData;
    // Atomic, as is the counter below, because server threads change them while the test thread
    // reads them.
    std::atomic<bool> bound = false;
    std::atomic<int> backendCalls = 0;
    TB::WeChat::TBWeChat weChat;
    std::vector<bool> statuses;
    // Optional, so that "no event yet" differs from an expiry of 0.
    std::optional<int64_t> qrExpire;
    std::vector<uint8_t> qrBytes;
    std::optional<std::pair<int, int>> checks;
    int qrFailed = 0, notInstalled = 0, canceled = 0;
    std::vector<std::string> bindings;
};

TEST_F(TBWeChatAccountBindingTest, TheAnnouncementAsksTheStatusAndAScannedQRCodeShowsBoundOnTheNextPoll) {
    EXPECT_TRUE(Account().IsAccountBindingEnabled());
    EXPECT_EQ(Account().GetLocalizedMessage("BindingFailedTextKey"), "绑定失败!");
    EXPECT_THAT(statuses, ::testing::ElementsAre(false));

    Account().RequestQRCodeFromSDK();
    // Waits for the picture data only. The limits are compared straight after without a wait of
    // their own, which is what proves that they arrive first.
    WaitFor([this] { return qrExpire.has_value(); });
    EXPECT_EQ(qrExpire, WeChatBindingBackend::TicketSeconds);
    EXPECT_EQ(checks, std::make_pair(3, 2)) << "the time limits come first";
    // The size is just a starting value: loading must replace it with the picture's own, or the
    // decoder below would find no code.
    engine::Texture2D picture(2, 2);
    ASSERT_TRUE(picture.LoadImage(qrBytes)) << "a PNG";
    const auto texts = sdk::qrcode::QRCodeDecoder::DetectAndDecode(sdk::qrcode::GrayImage::FromTexture(picture));
    ASSERT_EQ(texts.size(), 1u);
    // The ticket is whatever follows the last slash of the decoded text; it is needed both for the
    // scan and for the search through the log.
    const std::string ticket = texts[0].substr(texts[0].find_last_of('/') + 1);
    // Url("/") ends in a slash and TicketText expects the base without it, so the last character
    // is cut off.
    EXPECT_EQ(texts[0], WeChatBindingBackend::TicketText(http.Url("/").substr(0, http.Url("/").size() - 1), ticket));

    // The scan happens directly on the backend, past the module, which therefore learns of it only
    // by asking for the status again.
    EXPECT_EQ(nlohmann::json::parse(backend->Scan(ticket, "parent"))["code"], 0);
    Account().RequestAccountBindingStatus();
    // One entry is from SetUp and the second is the answer to this poll.
    WaitFor([this] { return statuses.size() == 2; });
    EXPECT_THAT(statuses, ::testing::ElementsAre(false, true));
    for (const auto& line : log().Lines()) EXPECT_EQ(line.message.find(ticket), std::string::npos) << "tickets stay out of the log: " << line.message;
}

// The rows run against one fixture and one server, so recorded events are cleared for each while
// the backend's bound flag carries over. Cancel and Deny look alike from outside: both raise the
// canceled event and no binding result.
TEST_F(TBWeChatAccountBindingTest, BindingByTheAppAnswersByCodeAndNeverReachesTheBackendWithoutWeChat) {
    const struct {
        const char* name;
        SimulatedWeChat::LoginAnswer answer;
        const char* code;
        std::vector<std::string> outcomes;
        int canceled;
    } cases[] = {
        {"another account has this WeChat user", SimulatedWeChat::LoginAnswer::Accept, "taken-code", {"failed:AccountAlreadyBindTextKey"}, 0},
        {"bound", SimulatedWeChat::LoginAnswer::Accept, "fresh-code", {"ok:"}, 0},
        {"cancelled in WeChat", SimulatedWeChat::LoginAnswer::Cancel, "", {}, 1},
        {"denied in WeChat", SimulatedWeChat::LoginAnswer::Deny, "", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bindings.clear();
        canceled = 0;
        SimulatedWeChat::Current()->SetLoginAnswer(c.answer, c.code);
        Account().Bind();
        // Waits for either kind of ending, so a row that ends the wrong way fails on the
        // comparisons at once without using up the time limit.
        WaitFor([&] { return !bindings.empty() || canceled > 0; });
        EXPECT_EQ(bindings, c.outcomes);
        EXPECT_EQ(canceled, c.canceled);
        // An empty code would be found in any text, so rows without one search for a control
        // character that no log line is expected to hold.
        EXPECT_FALSE(log().Contains(c.code[0] ? c.code : "\x01")) << "login codes stay out of the log";
    }

    SimulatedWeChat::Current()->SetWeChatAppInstalled(false);
    // Taken after the rows above have finished, so any movement of the counter must come from the
    // Bind call that follows.
    const int before = backendCalls;
    Account().Bind();
    Step();
    EXPECT_EQ(notInstalled, 1);
    EXPECT_EQ(backendCalls, before);
}

TEST_F(TBWeChatAccountBindingTest, EventsOfAnotherSDKAreIgnoredAndAPictureThatIsMissingFailsTheQRCode) {
    const int before = backendCalls;
    for (const char* other : {"Huawei", "Xiaomi"}) {
        TBBaseEventAggregator::GetEvent<OnAccountBindingStatusRequested>().Publish(other);
        TBBaseEventAggregator::GetEvent<OnAccountBindingQRCodeDataRequested>().Publish(other);
        TBBaseEventAggregator::GetEvent<OnAccountBindingRequested>().Publish(other);
        TBBaseEventAggregator::GetEvent<OnAccountUnBindingRequested>().Publish(other);
    }
    // Gives a request wrongly started by one of these events some frames in which to show up.
    for (int frame = 0; frame < 5; ++frame) Step();
    EXPECT_EQ(backendCalls, before);
    EXPECT_EQ(SimulatedWeChat::Current()->LoginCount(), 0);

    // Bound takes both data true and code 0: the first answer fails on its code, the second on its
    // data, and a text that does not parse counts as not bound.
    EXPECT_FALSE(TBWeChatDataAccountBindingRequestProcessor::IsBound(R"({"data":true,"code":1})"));
    EXPECT_FALSE(TBWeChatDataAccountBindingRequestProcessor::IsBound(R"({"data":false,"code":0})"));
    EXPECT_FALSE(TBWeChatDataAccountBindingRequestProcessor::IsBound("not json"));
    // An empty answer and code 4032 both get the general failure text, in contrast to 4033, which
    // has a key of its own.
    EXPECT_EQ(TBWeChatDataAccountBindingRequestProcessor::BindingMessageKey(""), "BindingFailedTextKey");
    EXPECT_EQ(TBWeChatDataAccountBindingRequestProcessor::BindingMessageKey(R"({"code":4032})"), "BindingFailedTextKey");
    // The request path is appended to this base, giving /broken/s/wechat/tempQRCode, the fixture's
    // route whose ticket names a picture that cannot be fetched.
    coreData.gameInformationData.regionsEndpoints = {{"China", http.Url("/broken/")}};
    Account().RequestQRCodeFromSDK();
    WaitFor([this] { return qrFailed > 0; });
    EXPECT_EQ(qrFailed, 1);
    EXPECT_FALSE(checks.has_value()) << "no time limits without a picture";
}

}  // namespace
