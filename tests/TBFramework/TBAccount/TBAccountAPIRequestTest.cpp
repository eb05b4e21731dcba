/*
 * Drives the account request object against a loopback server and checks both ends: what the
 * server recorded (method, address, headers, body) and what the request object raised through
 * OnRequestDone. The fixture gathers the raised answers in a list; a test sends, waits with Next()
 * for the list to grow, then compares the last answer and the last recorded request. Replies are
 * set on the server before the call they are meant for. Two cases get by without that wait: a call
 * refused on the spot, and an answer whose receiver is gone.
 */
#include "TBFramework/TBAccount/API/TBAccountAPIRequest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/AccountTestServer.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBBase/Native/TBBaseCryptoHelper.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRegion.h"
#include "engine/core/Application.h"
#include "engine/text/Json.h"

namespace TB::Account::API {
namespace {

using Core::TBAccountAPICallType;
using testing::AccountTestServer;

// Holds copies, since OnRequestDone passes the envelope and text by reference and the tests look
// at them after the callback has returned.
struct Answer {
    TBAccountAPICallType callType;
    TBAccountAPIResponse envelope;
    std::string text;
};

class TBAccountAPIRequestTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Constructing the server also points the core data source at its own endpoints, so it has
        // to exist before a request is made.
        server = std::make_unique<AccountTestServer>();
        manager = std::make_unique<Core::TBAccountManager>();
        manager->Request().OnRequestDone.Add(
            [this](TBAccountAPICallType type, const TBAccountAPIResponse& envelope, const std::string& text) {
                answers.push_back({type, envelope, text});
            });
    }
    void TearDown() override {
        // The manager goes first and the server last, because the core data source captures the
        // server and must not be used once that is destroyed.
        manager.reset();
        EngineTest::TearDown();
        server.reset();
    }
    TBAccountAPIRequest& request() { return manager->Request(); }
    // Waits for the next answer.
    const Answer& Next() {
        // Only answers that come after this point count, so call this right after sending and
        // before stepping; an answer already in the list would be waited for in vain until the
        // five seconds run out. The reference returned points into `answers` and may dangle once
        // another answer is added.
        const size_t count = answers.size();
        EXPECT_TRUE(StepUntilRealTime([&] { return answers.size() > count; }, 5.0, 0.001f));
        if (answers.size() <= count) {
            // Static because a reference to it is returned. After a timeout the caller goes on
            // with a blank answer instead of calling back() on a list that may be empty.
            static const Answer none{};
            return none;
        }
        return answers.back();
    }
    AccountTestServer::Seen LastSeen() {
        // A copy taken under the server's lock, as requests are recorded by the server's own
        // handlers.
        auto seen = server->Requests();
        EXPECT_FALSE(seen.empty());
        return seen.empty() ? AccountTestServer::Seen{} : seen.back();
    }

    std::unique_ptr<AccountTestServer> server;
    std::unique_ptr<Core::TBAccountManager> manager;
    std::vector<Answer> answers;
};

TEST_F(TBAccountAPIRequestTest, HeadersAndKeyCoverTheWholeAddressAndBody) {
    struct Case {
        bool post;
        std::string token;
    };
    // Both methods, each with and without a token.
    const std::vector<Case> cases = {{true, ""}, {true, "tok-A"}, {false, ""}, {false, "tok-B"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.post ? "POST" : "GET") + " token=" + c.token);
        const std::string address = server->Url("/cn/probe");
        if (c.post) {
            request().PostWebRequest(TBAccountAPICallType::ValidationCode, address, {{"key", std::string("1")}}, c.token);
        } else {
            // The address is handed over with its "?" already in place and the query is appended
            // to it, giving /cn/probe?key=1.
            request().GetWebRequeset(TBAccountAPICallType::CheckIfAccountExist, address + "?", {{"key", "1"}}, c.token);
        }
        const auto& answer = Next();
        EXPECT_EQ(answer.callType, c.post ? TBAccountAPICallType::ValidationCode : TBAccountAPICallType::CheckIfAccountExist);
        const auto seen = LastSeen();
        EXPECT_EQ(seen.method, c.post ? "POST" : "GET");
        const std::string sentAddress = c.post ? address : address + "?key=1";
        const std::string body = c.post ? R"({"key":"1"})" : "";
        EXPECT_EQ(seen.body, body);
        auto header = [&](const std::string& name) {
            auto it = seen.headers.find(name);
            return it == seen.headers.end() ? std::optional<std::string>() : std::optional<std::string>(it->second);
        };
        // The key is the MD5 of the address as sent followed by the body. For the POST that is the
        // address of /cn/probe plus {"key":"1"}; for the GET the query is part of the address and
        // the body adds nothing.
        EXPECT_EQ(header("x-api-key"), Base::TBBaseCryptoHelper::MD5Hash(sentAddress + body));
        EXPECT_EQ(header("Content-Type"), "application/json");
        EXPECT_EQ(header("x-user-api-version"), "2");
        EXPECT_EQ(header("x-app-api-version"), "2");
        EXPECT_TRUE(header("Language").has_value());
        // A blank token means no Authorization header at all, not an empty one.
        EXPECT_EQ(header("Authorization"), c.token.empty() ? std::nullopt : std::optional<std::string>(c.token));
        // The token never reaches the log.
        if (!c.token.empty()) {
            EXPECT_FALSE(log().Contains(c.token));
        }
    }
}

// The path shows which endpoint an operation chose: /cn/ for the phone calls, /g/ for the email
// ones, and the region passed in for a token login. Bodies are compared as text, so the order of
// the fields and the form of the values count too: the newsletter flag is the string "True", not a
// JSON boolean.
TEST_F(TBAccountAPIRequestTest, OperationsSendTheirBodiesToTheirRegion) {
    struct Case {
        std::string name;
        std::function<void()> send;
        std::string path;
        std::string body;
    };
    const std::string bundle = engine::Application::identifier();
    const std::vector<Case> cases = {
        {"code type as text", [&] { request().SendValidationCode("138", Core::TBAccountAPIValidationCodeType::MobileLoginRegisterBind); },
         "/cn/code/send", R"({"key":"138","type":"12"})"},
        {"newsletter as text", [&] { request().RegisterNewEmailAccount("a@b.c", "pw", true); }, "/g/account/register",
         R"({"key":"a@b.c","password":"pw","registerForNewsletter":"True","bundleId":")" + bundle + R"("})"},
        {"quotes in a password", [&] { request().LoginWithEmail("a@b.c", R"(p"w\)"); }, "/g/account/login",
         R"({"key":"a@b.c","password":"p\"w\\","bundleId":")" + bundle + R"("})"},
        {"phone login", [&] { request().LoginWithMobileNumber("138", "9911"); }, "/cn/account/login",
         R"({"key":"138","code":"9911","bundleId":")" + bundle + R"("})"},
        {"token login in its region", [&] { request().LoginWithToken("t", Base::TBBaseRegion::Global); },
         "/g/account/refresh", R"({"bundleId":")" + bundle + R"("})"},
        {"binding data stays one string", [&] {
             // The binding JSON travels as an escaped string value; nested as an object it would
             // not match the expected body.
             request().LoginRegisterWithMobileNumber("138", "1", "Huawei", R"({"openId":"x"})");
         },
         "/cn/account/mobile-login-register-bind",
         R"({"key":"138","code":"1","bundleId":")" + bundle + R"(","platformName":"Huawei","bindingData":"{\"openId\":\"x\"}"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        // The answer itself is not looked at. Waiting for it ensures the server has recorded this
        // request before LastSeen() reads the last one.
        Next();
        const auto seen = LastSeen();
        EXPECT_EQ(seen.target, c.path);
        EXPECT_EQ(seen.body, c.body);
        std::string error;
        engine::JsonDocument document;
        EXPECT_TRUE(engine::Json::TryParseDocument(seen.body, document, &error)) << error;
    }
}

// The fixture signs nobody in, so there is no account type to choose an endpoint by. The failure
// has the same shape as other failed calls: the call type asked for, code -1 and no text.
TEST_F(TBAccountAPIRequestTest, CallsByAccountTypeGoNowhereWithoutAUser) {
    // The blank address is refused as the request is made: answered at once, like a network failure.
    request().AddOrUpdateKidProfile(5, "Ann", 6, "F");
    ASSERT_EQ(answers.size(), 1u);
    const auto& answer = answers.back();
    EXPECT_EQ(answer.callType, TBAccountAPICallType::UpdateKidProfile);
    EXPECT_EQ(answer.envelope.code, -1);
    EXPECT_EQ(answer.text, "");
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(TBAccountAPIRequestTest, ExistenceCheckEncodesItsQuery) {
    request().CheckIfAccountExist("+86 138&type=9");
    Next();
    const auto seen = LastSeen();
    EXPECT_EQ(seen.method, "GET");
    // Plus, space, ampersand and equals sign become %2B, %20, %26 and %3D. Left as they are,
    // "&type=9" would be read as a second parameter. The key below is hashed over this encoded
    // form.
    EXPECT_EQ(seen.target, "/cn/account/exist-udc?key=%2B86%20138%26type%3D9");
    EXPECT_EQ(seen.headers.find("x-api-key")->second,
              Base::TBBaseCryptoHelper::MD5Hash(server->Url("/cn/account/exist-udc?key=%2B86%20138%26type%3D9")));
}

// An answer that can't be parsed gives code -1 but still hands over its raw text. The token is
// renewed by a non-blank Authorization header whatever the code, so the 1080 answer replaces "old"
// with "fresh", while a blank header leaves "old" in place.
TEST_F(TBAccountAPIRequestTest, AnswersKeepTheirCodeTextAndRenewedToken) {
    struct Case {
        std::string name;
        AccountTestServer::Reply reply;
        int code;
        std::string url;
        std::string tokenAfter;
    };
    const std::vector<Case> cases = {
        {"empty body", {"", std::nullopt}, -1, "", "old"},
        {"malformed body", {"{not json", std::nullopt}, -1, "", "old"},
        {"1080 with a new token", {R"({"code":1080,"message":"bad"})", "fresh"}, 1080, "", "fresh"},
        {"blank token header", {R"({"code":0})", ""}, 0, "", "old"},
        {"address answer", {R"({"code":0,"data":{"url":"https://reset"}})", std::nullopt}, 0, "https://reset", "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case; otherwise the "fresh" of the third case would still be held in
        // the fourth, which expects "old".
        manager->SetAuthorizationToken("old");
        server->Answer("/g/account/reset-pass-url", c.reply);
        request().UpdatePassword();
        const auto& answer = Next();
        EXPECT_EQ(answer.callType, TBAccountAPICallType::UpdatePassword);
        EXPECT_EQ(answer.envelope.code, c.code);
        EXPECT_EQ(answer.envelope.data.url, c.url);
        EXPECT_EQ(answer.text, c.reply.body);
        EXPECT_EQ(manager->AccountUserData().AuthorizationToken, c.tokenAfter);
    }
    // Checked after the loop, so it covers the log of the whole table.
    EXPECT_FALSE(log().Contains("fresh"));
}

// Credentials and the login keys that name the parent (the number or address in the body, and in
// the answer's profile) leave only their mark; the rest of the body and answer is still shown.
TEST_F(TBAccountAPIRequestTest, CredentialsAndLoginKeysNeverReachTheLog) {
    request().LoginWithEmail("a@b.c", "hunter22");
    Next();
    request().LoginRegisterWithLoginCode("login-code-77", "Huawei", "binding-secret");
    Next();
    server->Answer("/cn/account/login", {R"({"code":0,"data":{"id":"u-9","phoneNumber":"13912345678",)"
                                         R"("userLoginIdentifier":"13912345678","kidProfileDatas":[]}})", std::nullopt});
    request().LoginWithMobileNumber("13912345678", "sms-5521");
    Next();
    // The login keys are searched for along with the passwords and codes, in the log of the three
    // calls together.
    for (const char* secret : {"hunter22", "login-code-77", "binding-secret", "sms-5521", "a@b.c", "13912345678"})
        EXPECT_FALSE(log().Contains(secret)) << secret;
    // Shows that the lines were logged at all, as the checks above would also pass on an empty
    // log. The text stops at the opening quote of bundleId because its value depends on the
    // application.
    EXPECT_TRUE(log().Contains(R"(| Body: {"key":"***","password":"***","bundleId":")")) << "the body is shown, masked";
    EXPECT_TRUE(log().Contains(R"("id":"u-9","phoneNumber":"***")")) << "the answer is shown, masked";

    // Numbers and addresses under names that are no login keys, or in running text, are cut short.
    server->Answer("/cn/account/login", {R"({"code":0,"data":{"id":"u-9","contact":"13800001111",)"
                                         R"("parentMail":"parent.one@example.com","note":"call +8613700003333",)"
                                         R"("kidProfileDatas":[]}})", std::nullopt});
    // Same call as before, but the path now has the second reply, which replaced the first.
    request().LoginWithMobileNumber("13912345678", "sms-5521");
    Next();
    for (const char* personal : {"13800001111", "parent.one@", "8613700003333"})
        EXPECT_FALSE(log().Contains(personal)) << personal << "\n" << log().Dump();
    // A number keeps its first three and last four digits, an address its first letter and its
    // domain. The number inside the note is only checked for its absence above.
    EXPECT_TRUE(log().Contains(R"("contact":"138****1111","parentMail":"p***@example.com")")) << log().Dump();
}

TEST_F(TBAccountAPIRequestTest, AnswersAfterTheRequestObjectIsGoneAreDropped) {
    request().LoginWithEmail("a@b.c", "pw");
    // Done before any step, so the answer can only arrive after its receiver is gone.
    manager.reset();
    // There is no answer to wait for, so real time is given for the reply to come back. `answers`
    // belongs to the fixture and outlives the manager, so a late callback would show up in it.
    StepForRealTime(0.3, 0.001f);
    EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace TB::Account::API
