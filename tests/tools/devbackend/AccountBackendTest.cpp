/*
 * Runs the account service and the game data backend on a loopback HTTP server and checks what
 * they answer, log and store. A call goes from Post, which dumps the body and signs it through
 * AppHeaders, to Send, which turns the HTTP answer into a Reply; calls that must break the signing
 * rules use Send directly. A phone login takes three steps in order: ask for a code, read it
 * through the test route, log in with it. Stop followed by Start opens the same folder again, so a
 * test can tell what was stored from what was held in memory.
 */
#include "AccountBackend.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "AccountRequest.h"
#include "GameDataBackend.h"
#include "engine/testing/FileText.h"
#include "engine/testing/LoopbackServer.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using nlohmann::json;
using devbackend::AccountBackend;
using devbackend::AccountRequest;

// Start gives this token to the test account, so a call carrying it acts as "dev-account", whose
// kid is 1001.
constexpr const char* TestToken = "dev-token-1";
// Differs from the test account's 13800138000, so no account has it in a fresh store and its first
// PhoneLogin registers it.
constexpr const char* Phone = "13800001111";

// The HTTP status and the body's own code are separate: a call without a token answers status 200
// with code 1080. A login's new token comes in the Authorization header and not in the body.
struct Reply {
    int status = 0;
    json body;
    std::string authorization;
};

using Headers = std::vector<std::pair<std::string, std::string>>;

// The account service and the game data on a real loopback server, over a store in a fresh
// folder, with the test account in it; `log` collects the backend's log lines.
class AccountBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's name over the X's in place, so the pattern has to be a
        // string that can be changed.
        std::string pattern = (std::filesystem::temp_directory_path() / "quillora-accounts-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        store = pattern;
        Start();
    }
    // The backends work in this folder, so they are shut down before it is removed.
    void TearDown() override {
        Stop();
        std::filesystem::remove_all(store);
    }

    // Also serves as the second half of a restart: it clears neither the folder nor the log, so
    // accounts made before a Stop are read back.
    void Start(bool testRoutes = true) {
        // Account id, token, kid ids and phone number. The same account is handed over on each
        // Start, so opening a store that already holds it must not add it again.
        const devbackend::TestAccount test{"dev-account", TestToken, {1001}, "13800138000"};
        std::string error;
        accounts = AccountBackend::Open(store, &test, [this](const std::string& line) { log.push_back(line); }, error);
        ASSERT_TRUE(accounts) << error;
        // The lookup reads the accounts member at the time of the call, so accounts must be set
        // while gameData can be asked. Both work in the same folder, and game data lies under the
        // account's id there.
        gameData.emplace([this](const std::string& token) { return accounts->FindByToken(token); }, store);
        server.emplace();
        // Both backends add their routes before the server starts, so no request can meet a server
        // with half of them.
        accounts->Mount(server->server(), testRoutes);
        gameData->Mount(server->server());
        server->Start();
    }
    // Takes things down in the reverse order of Start: the server's handlers call into both
    // backends, and gameData looks tokens up in accounts. The check on server lets it run when
    // Start gave up early or when a test has already stopped everything.
    void Stop() {
        if (server) server->Stop();
        server.reset();
        gameData.reset();
        accounts.reset();
    }

    // The headers the app sends with a call, key included.
    Headers AppHeaders(const std::string& target, const std::string& body, const std::string& token) const {
        // The key is the MD5 of the full URL, query included, followed directly by the body. Url
        // belongs to the running server, so headers are made after Start and not carried over a
        // restart.
        Headers headers = {{"x-api-key", AccountRequest::Md5Hex(server->Url(target) + body)},
                           {"x-user-api-version", "2"},
                           {"Language", "English"},
                           {"x-app-platform", "linux"},
                           {"x-app-version", "1.0.0"},
                           {"x-app-identifier", "com.example.app"},
                           {"x-app-api-version", "2"}};
        // An empty token leaves the header out altogether, which is how the tests make a call
        // without a login.
        if (!token.empty()) headers.emplace_back("Authorization", token);
        return headers;
    }

    // Sends exactly the headers it is given and adds no key, so a caller can leave one out or
    // spoil it.
    Reply Send(const std::string& method, const std::string& target, const std::string& body, const Headers& headers) {
        httplib::Client client("127.0.0.1", server->port());
        httplib::Headers sent;
        for (const auto& [name, value] : headers) sent.emplace(name, value);
        const auto answer = method == "GET" ? client.Get(target, sent) : client.Post(target, sent, body, "application/json");
        // Reached when the connection itself fails; a refusal with an error status is still an
        // answer. ASSERT macros can't be used in a function that returns a value, so the failure
        // is recorded and an empty Reply goes back.
        if (!answer) {
            ADD_FAILURE() << "no answer from " << target;
            return {};
        }
        // With exceptions turned off, a body that isn't JSON parses to a discarded value, and the
        // check below then fails with the raw text.
        Reply reply{answer->status, json::parse(answer->body, nullptr, false), answer->get_header_value("Authorization")};
        EXPECT_FALSE(reply.body.is_discarded()) << answer->body;
        return reply;
    }
    Reply Post(const std::string& path, const json& body, const std::string& token = "") {
        // Dumped once, so the key is computed over the very bytes that are sent.
        const std::string text = body.dump();
        return Send("POST", path, text, AppHeaders(path, text, token));
    }
    // -100 stands for a reply object without a code; no test expects it, so a missing code can't
    // pass for a success.
    static int Code(const Reply& reply) { return reply.body.value("code", -100); }

    // The code the backend's log shows for the number.
    std::string SmsCode(const std::string& phone) {
        // Goes through a test route without key or app headers, so it works only on a backend
        // started with testRoutes.
        const Reply reply = Send("GET", std::string(AccountBackend::SmsCodePath) + "?phone=" + phone, "", {});
        return reply.body["data"].value("smsCode", "");
    }

    // A phone login (registering a new number): its reply.
    Reply PhoneLogin(const std::string& phone) {
        // A code serves one login, so each call asks for a new one first. Type "12" goes with this
        // login route; a code of another type can be refused elsewhere, as the deletion test
        // shows.
        EXPECT_EQ(Code(Post("/code/send", {{"key", phone}, {"type", "12"}})), 0);
        // Empty platformName and bindingData mean a plain phone login with no outside account to
        // bind. The reply's code is 3000 when the number was registered by this call and 0 when it
        // was known.
        return Post("/account/mobile-login-register-bind",
                    {{"key", phone}, {"code", SmsCode(phone)}, {"bundleId", "b"}, {"platformName", ""}, {"bindingData", ""}});
    }

    std::filesystem::path store;
    // Kept over a Stop and Start, so it holds the lines of each backend the test has run.
    std::vector<std::string> log;
    // Declared before the two members that depend on it: members are destroyed in reverse order,
    // which gives the same order as Stop.
    std::unique_ptr<AccountBackend> accounts;
    std::optional<devbackend::GameDataBackend> gameData;
    std::optional<engine::testing::LoopbackServer> server;
};

// Every call is refused without the app's key and headers; the token decides only after them.
// The shipped configuration as each region serves it: the login type, and the notice only for EU.
TEST(AccountBackendRegionTest, EachRegionServesItsLoginTypeAndOnlyTheEUAsksForTheDataStorageNotice) {
    const std::string shipped = engine::testing::FileText(std::string(QUILLORA_SOURCE_DIR) + "/content/Backend/config.json");
    // For an unknown region such as "Mars" the call returns false, yet the text must still parse
    // and carry login type 2 without the notice.
    const struct {
        const char* region;
        bool known;
        int loginType;
        bool notice;
    } cases[] = {{"China", true, 2, false}, {"Global", true, 1, false}, {"EU", true, 1, true}, {"Mars", false, 2, false}};
    for (const auto& c : cases) {
        // ApplyAccountRegion edits the text in place, so each case starts from its own copy of the
        // shipped one.
        std::string text = shipped;
        EXPECT_EQ(AccountBackend::ApplyAccountRegion(text, c.region), c.known) << c.region;
        const json account = json::parse(text).at("accountData");
        // A missing loginType would read as 0, which no case expects. A missing notice flag below
        // counts as false, so a region may simply leave it out.
        EXPECT_EQ(account.value("loginType", 0), c.loginType) << c.region;
        EXPECT_EQ(account.value("showDataStorageNotice", false), c.notice) << c.region;
    }
}

// The cases pin down the order of the checks. A missing key gives 401 even when the token is
// missing too, a wrong key 403, a missing or old app header 400, and after those a missing token
// gives status 200 with code 1080.
TEST_F(AccountBackendTest, EveryCallNeedsTheRequestKeyAndTheAppHeaders) {
    struct Case {
        const char* name;
        const char* method;
        const char* target;
        bool withToken;
        // Applied to a complete set of headers; null sends them as they are.
        std::function<void(Headers&)> change;
        int status;
        int code;
    };
    const auto drop = [](const char* header) {
        return [header](Headers& headers) { std::erase_if(headers, [&](const auto& h) { return h.first == header; }); };
    };
    // Changes a header that is already there and adds none, so the name must match one from
    // AppHeaders.
    const auto set = [](const char* header, const char* value) {
        return [header, value](Headers& headers) {
            for (auto& h : headers)
                if (h.first == header) h.second = value;
        };
    };
    // Each refusal breaks one thing in a valid call, except the one that drops both key and token
    // to show which is checked first. The existence check needs no token, so its call without one
    // still gives code 0.
    const std::vector<Case> cases = {
        {"POST with token", "POST", "/account/refresh", true, nullptr, 200, 0},
        {"POST without token", "POST", "/account/refresh", false, nullptr, 200, 1080},
        {"POST, wrong key", "POST", "/account/refresh", true, set("x-api-key", "0123456789abcdef0123456789abcdef"), 403, 403},
        {"POST, no key", "POST", "/account/refresh", true, drop("x-api-key"), 401, 401},
        {"POST, no key nor token", "POST", "/account/refresh", false, drop("x-api-key"), 401, 401},
        {"POST, old API version", "POST", "/account/refresh", true, set("x-user-api-version", "1"), 400, 400},
        {"POST, no app version", "POST", "/account/refresh", true, drop("x-app-version"), 400, 400},
        {"GET with token", "GET", "/account/exist-udc?key=13800138000", true, nullptr, 200, 0},
        {"GET without token", "GET", "/account/exist-udc?key=13800138000", false, nullptr, 200, 0},
        {"GET, wrong key", "GET", "/account/exist-udc?key=13800138000", false, set("x-api-key", "x"), 403, 403},
        {"GET, no key", "GET", "/account/exist-udc?key=13800138000", true, drop("x-api-key"), 401, 401},
        {"GET, no language", "GET", "/account/exist-udc?key=13800138000", true, drop("Language"), 400, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A GET has no body, so its key covers the URL alone.
        const std::string body = std::string(c.method) == "POST" ? R"({"bundleId":"b"})" : "";
        Headers headers = AppHeaders(c.target, body, c.withToken ? TestToken : "");
        if (c.change) c.change(headers);
        const Reply reply = Send(c.method, c.target, body, headers);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(Code(reply), c.code) << reply.body.dump();
    }
    // The key covers the body: the same key with another body is refused.
    Headers headers = AppHeaders("/account/refresh", R"({"bundleId":"b"})", TestToken);
    EXPECT_EQ(Send("POST", "/account/refresh", R"({"bundleId":"c"})", headers).status, 403);
    // The game data needs the key too, but none of the app headers.
    const std::string upload = json{{"accountID", "dev-account"}, {"childID", 1001}, {"bundleId", "b"},
                                    {"gameData", json{{"type", 5}, {"data", "[]"}}.dump()}}.dump();
    // This call and the next differ only in x-api-key, so the 401 comes from the missing key and
    // not from the token or the upload.
    EXPECT_EQ(Send("POST", "/s/tbf/get", upload, {{"Authorization", TestToken}}).status, 401);
    EXPECT_EQ(Code(Send("POST", "/s/tbf/get", upload,
                        {{"Authorization", TestToken}, {"x-api-key", AccountRequest::Md5Hex(server->Url("/s/tbf/get") + upload)}})),
              0);
}

TEST_F(AccountBackendTest, APhoneNumberSignsUpWithItsSmsCodeThenLogsInAndTheCodeIsUsedUp) {
    // 1045 is the answer to a key that isn't a phone number, 500 to a request whose type is
    // unknown or has the wrong JSON type.
    EXPECT_EQ(Code(Post("/code/send", {{"key", "12ab"}, {"type", "12"}})), 1045);
    EXPECT_EQ(Code(Post("/code/send", {{"key", Phone}, {"type", "99"}})), 500);
    EXPECT_EQ(Code(Post("/code/send", {{"key", Phone}, {"type", 12}})), 500) << "the type travels as text";

    const Reply signUp = PhoneLogin(Phone);
    EXPECT_EQ(Code(signUp), 3000) << "a new number registers";
    EXPECT_THAT(signUp.authorization, Not(::testing::IsEmpty()));
    EXPECT_EQ(signUp.body["data"]["phoneNumber"], Phone);
    EXPECT_EQ(signUp.body["data"]["userLoginIdentifier"], Phone);
    // The mask keeps the first three and the last four digits: 13800001111 becomes 138****1111.
    const auto shown = std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.find("SMS code for 138****1111: ") != std::string::npos; });
    ASSERT_NE(shown, log.end()) << "the code is printed in the backend's log, with the number masked";
    // SmsCode puts the full number in its query, so a log line for that request would be caught
    // here as well as one for the code itself.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find(Phone) != std::string::npos; }), 0);

    const Reply again = PhoneLogin(Phone);
    EXPECT_EQ(Code(again), 0) << "a known number logs in";
    EXPECT_EQ(again.body["data"]["id"], signUp.body["data"]["id"]);
    EXPECT_EQ(Code(Post("/account/refresh", {{"bundleId", "b"}}, signUp.authorization)), 0) << "the first token still holds";

    // A code is good for one login; wrong codes use it up after a few tries.
    EXPECT_EQ(Code(Post("/account/login", {{"key", Phone}, {"code", "000000"}, {"bundleId", "b"}})), 1006);
    // Before this, the login with "000000" gave 1006, because the code of the last PhoneLogin was
    // used up and none was waiting. Type "2" asks for the code that "/account/login" takes.
    ASSERT_EQ(Code(Post("/code/send", {{"key", Phone}, {"type", "2"}})), 0);
    const std::string code = SmsCode(Phone);
    // Picks a code sure to differ from the real one, so the loop can't log in by chance.
    const std::string wrong = code == "111111" ? "222222" : "111111";
    for (int i = 0; i < AccountBackend::CodeAttempts; ++i)
        EXPECT_EQ(Code(Post("/account/login", {{"key", Phone}, {"code", wrong}, {"bundleId", "b"}})), 1012);
    // The right code now gets 1006, as if none had been sent: the last wrong try removed it. The
    // tries in the loop got 1012, which means a code is waiting but doesn't match.
    EXPECT_EQ(Code(Post("/account/login", {{"key", Phone}, {"code", code}, {"bundleId", "b"}})), 1006);
    // "/account/login" knows only registered numbers.
    ASSERT_EQ(Code(Post("/code/send", {{"key", "13900002222"}, {"type", "2"}})), 0);
    // The code is right here, so 1041 is about the number: this route doesn't register one, unlike
    // the route PhoneLogin uses.
    EXPECT_EQ(Code(Post("/account/login", {{"key", "13900002222"}, {"code", SmsCode("13900002222")}, {"bundleId", "b"}})), 1041);
}

TEST_F(AccountBackendTest, AnEmailAccountKeepsOnlyASaltedDigestOfItsPassword) {
    // The newsletter choice travels as the text "False" and not as a JSON boolean.
    const auto registration = [&](const std::string& email, const std::string& password) {
        return Post("/account/register", {{"key", email}, {"password", password}, {"registerForNewsletter", "False"}, {"bundleId", "b"}});
    };
    EXPECT_EQ(Code(registration("not-an-address", "secret123")), 1045);
    // "short1" has a letter and a digit but is too short; "lettersonly" is long enough but has no
    // digit. Both give 1017.
    EXPECT_EQ(Code(registration("ann@example.com", "short1")), 1017);
    EXPECT_EQ(Code(registration("ann@example.com", "lettersonly")), 1017);
    // The quote and the backslash must come through JSON escaping unchanged, or the login further
    // down would fail with the same password.
    const Reply made = registration("ann@example.com", "secret123\"\\");
    ASSERT_EQ(Code(made), 0) << made.body.dump();
    EXPECT_FALSE(made.authorization.empty());
    // The address is taken, so 1014 comes back although the password is a new one. Sharing a
    // password with another account, as bob does next, is allowed.
    EXPECT_EQ(Code(registration("ann@example.com", "other1234")), 1014);
    EXPECT_EQ(Code(registration("bob@example.com", "secret123\"\\")), 0);

    // Searches the raw file for the part of the password that JSON wouldn't escape, so a password
    // stored in clear would be found.
    const std::string stored = engine::testing::FileText(store / AccountBackend::StoreFile);
    EXPECT_THAT(stored, Not(HasSubstr("secret123")));
    const auto accountsJson = json::parse(stored)["accounts"];
    // Entry 0 is the test account that Start adds, so 1 and 2 are ann and bob in the order they
    // registered.
    EXPECT_NE(accountsJson[1]["password"], accountsJson[2]["password"]) << "the same password, salted apart";

    // A wrong password for a known address gives 1010; an unknown address gives 1041 whatever the
    // password.
    EXPECT_EQ(Code(Post("/account/login", {{"key", "ann@example.com"}, {"password", "secret124\"\\"}, {"bundleId", "b"}})), 1010);
    EXPECT_EQ(Code(Post("/account/login", {{"key", "nobody@example.com"}, {"password", "x"}, {"bundleId", "b"}})), 1041);
    const Reply login = Post("/account/login", {{"key", "ann@example.com"}, {"password", "secret123\"\\"}, {"bundleId", "b"}});
    EXPECT_EQ(Code(login), 0);
    EXPECT_EQ(login.body["data"]["region"], "Global");

    // E-mail change and deletion ask for the password.
    EXPECT_EQ(Code(Post("/account/reset-email", {{"newEmail", "bob@example.com"}, {"password", "secret123\"\\"}}, login.authorization)), 1014);
    // The address is free this time, so the refusal comes from the password. The call before had
    // the right password and a taken address.
    EXPECT_EQ(Code(Post("/account/reset-email", {{"newEmail", "ann@new.example"}, {"password", "no"}}, login.authorization)), 1010);
    EXPECT_EQ(Post("/account/reset-email", {{"newEmail", "ann@new.example"}, {"password", "secret123\"\\"}}, login.authorization)
                  .body["data"]["email"],
              "ann@new.example");
    // Asks with the new address, which also shows that the change reached the lookup and not just
    // the reply.
    EXPECT_EQ(Code(Post("/gaccount/forget-pass", {{"email", "ann@new.example"}, {"bundleId", "b"}})), 0);
    std::vector<std::string> mails;
    for (const auto& entry : std::filesystem::directory_iterator(store / AccountBackend::MailFolder))
        mails.push_back(engine::testing::FileText(entry.path()));
    ASSERT_EQ(mails.size(), 1u) << "the reset mail is written to the store's mail folder";
    EXPECT_THAT(mails[0], HasSubstr("To: ann@new.example\n"));
    EXPECT_THAT(mails[0], HasSubstr("reset-password?ticket="));
    EXPECT_EQ(Code(Post("/gaccount/forget-pass", {{"email", "nobody@example.com"}, {"bundleId", "b"}})), 1041);
    EXPECT_EQ(Code(Post("/account/delete", {{"password", "secret123\"\\"}, {"bundleId", "b"}}, login.authorization)), 0);
    EXPECT_EQ(Code(Post("/account/refresh", {{"bundleId", "b"}}, login.authorization)), 1080) << "the deleted account's token is gone";
}

TEST_F(AccountBackendTest, KidProfilesAreMadeAndEditedUpToTheLimit) {
    const std::string token = PhoneLogin(Phone).authorization;
    // Id 0 makes a new kid and any other id edits that one. The "birthday" field carries the age
    // in years: the 6 sent for Ann comes back as age 6.
    const auto upsert = [&](int64_t id, const std::string& name, int age, const std::string& gender) {
        return Post("/s/kid/upsert", {{"id", id}, {"name", name}, {"birthday", age}, {"gender", gender}}, token);
    };
    const Reply first = upsert(0, "Ann", 6, "F");
    ASSERT_EQ(Code(first), 0);
    ASSERT_EQ(first.body["data"]["kidProfileDatas"].size(), 2u) << "a new account has a kid profile of its own";
    EXPECT_EQ(first.body["data"]["kidProfileDatas"][0]["name"], AccountBackend::NewKidName);
    const auto kid = first.body["data"]["kidProfileDatas"][1];
    EXPECT_EQ(kid["name"], "Ann");
    EXPECT_EQ(kid["age"], 6);
    // 1001 is the test account's kid, so a new id must lie above it for ids to stay unique across
    // accounts.
    EXPECT_GT(kid["id"].get<int64_t>(), 1001) << "kid ids are the service's, never another account's";
    // An edit keeps the kid's place in the list, so the new name is found at index 1 again.
    EXPECT_EQ(upsert(kid["id"], "Annie", 7, "F").body["data"]["kidProfileDatas"][1]["name"], "Annie");
    // Each triple breaks one rule: an empty name, an age of 19, a gender of "X".
    for (const auto& [name, age, gender] : std::vector<std::tuple<std::string, int, std::string>>{{"", 5, "F"}, {"Ann", 19, "F"}, {"Ann", 5, "X"}}) {
        EXPECT_EQ(Code(upsert(0, name, age, gender)), 500) << name << age << gender;
    }
    EXPECT_EQ(Code(upsert(1001, "Theirs", 5, "M")), 1041) << "another account's kid";
    // The id is 0 but sent as text; it is refused and not converted.
    EXPECT_EQ(Code(Post("/s/kid/upsert", {{"id", "0"}, {"name", "Ann"}, {"birthday", 5}, {"gender", "F"}}, token)), 500);
    // Starts at 2 because the account already has its own first kid and Ann, so the loop fills the
    // list exactly to the limit. It would overshoot if one of the refused calls above had left a
    // kid behind.
    for (int i = 2; i < AccountBackend::KidProfileLimit; ++i) EXPECT_EQ(Code(upsert(0, "Kid", 5, "N")), 0);
    EXPECT_EQ(Code(upsert(0, "One too many", 5, "N")), 4044);
    // Counts again after the 4044, so a kid that was refused but still added would show.
    EXPECT_EQ(Post("/account/refresh", {{"bundleId", "b"}}, token).body["data"]["kidProfileDatas"].size(),
              static_cast<size_t>(AccountBackend::KidProfileLimit));
}

TEST_F(AccountBackendTest, BindingAndUnbindingShowInTheProfile) {
    const Reply login = PhoneLogin(Phone);
    const std::string token = login.authorization;
    // bindingData is a string that itself holds JSON; its openId tells which outside account is
    // meant.
    const auto bind = [&](const std::string& platform, const std::string& data) {
        return Post("/account/bind", {{"key", Phone}, {"platformName", platform}, {"bundleId", "b"}, {"bindingData", data}}, token);
    };
    const Reply bound = bind("wechat", R"({"openId":"o-1"})");
    ASSERT_EQ(Code(bound), 0);
    EXPECT_EQ(bound.body["data"]["boundPlatformDatas"][0]["platformName"], "wechat");
    // One account holds one binding for a platform: a second wechat account gives 4032, and a
    // platform the service doesn't know gives 500.
    EXPECT_EQ(Code(bind("wechat", R"({"openId":"o-2"})")), 4032);
    EXPECT_EQ(Code(bind("myspace", "x")), 500);
    EXPECT_THAT(engine::testing::FileText(store / AccountBackend::StoreFile), Not(HasSubstr("o-1"))) << "no provider sign-in is kept";

    const std::string other = PhoneLogin("13900002222").authorization;
    // The same openId on another account gives 4033. The service still recognises it, although the
    // check above found no "o-1" in the store file.
    EXPECT_EQ(Code(Post("/account/bind", {{"key", "13900002222"}, {"platformName", "wechat"}, {"bundleId", "b"}, {"bindingData", R"({"openId":"o-1"})"}},
                        other)),
              4033);
    const auto unbind = [&] { return Post("/account/unbind", {{"key", Phone}, {"platformName", "wechat"}, {"bundleId", "b"}}, token); };
    // This call does the unbinding that the next line relies on, where 4029 says that nothing is
    // bound any more.
    EXPECT_EQ(unbind().body["data"]["boundPlatformDatas"].size(), 0u);
    EXPECT_EQ(Code(unbind()), 4029);
}

// A Huawei or Xiaomi account logs in by itself only once a phone login has bound it; binding one
// to a phone account is confirmed by the SMS code the service sends to the account's number.
TEST_F(AccountBackendTest, AnOutsideAccountLogsInOnceBoundAndItsBindingNeedsTheAccountsCode) {
    // The openId stays the same while the authorization code changes with each sign-in, so a match
    // must rest on the openId alone.
    const auto signIn = [](const std::string& code) { return R"({"openId":"hw-77","authorizationCode":")" + code + R"("})"; };
    // Logs in without a phone number or SMS code, leaving the outside account as the only thing to
    // go by.
    const auto outsideLogin = [&](const std::string& data) {
        return Post("/account/mobile-login-register-bind",
                    {{"key", ""}, {"code", ""}, {"bundleId", "b"}, {"platformName", "Huawei"}, {"bindingData", data}});
    };
    const auto udcLogin = [&](const std::string& data) {
        return Post("/account/udc-login-register-bind",
                    {{"clientId", ""}, {"loginCode", ""}, {"bundleId", "b"}, {"platformName", "Huawei"}, {"bindingData", data}});
    };
    // An unbound outside account gets 4029 on both routes; neither makes an account for it.
    EXPECT_EQ(Code(outsideLogin(signIn("zq-1"))), 4029);
    EXPECT_EQ(Code(udcLogin(signIn("zq-1"))), 4029);

    ASSERT_EQ(Code(Post("/code/send", {{"key", Phone}, {"type", "12"}})), 0);
    // Number, code and binding data in one call register the account and bind the outside account
    // together.
    const Reply registered = Post("/account/mobile-login-register-bind", {{"key", Phone}, {"code", SmsCode(Phone)}, {"bundleId", "b"},
                                                                          {"platformName", "Huawei"}, {"bindingData", signIn("zq-1")}});
    ASSERT_EQ(Code(registered), 3000);
    // Sent as "Huawei" and shown as "huawei": the profile gives the platform's name in lower case.
    EXPECT_EQ(registered.body["data"]["boundPlatformDatas"][0]["platformName"], "huawei");

    // A fresh sign-in of the same account, on either path.
    const Reply login = outsideLogin(signIn("zq-2"));
    ASSERT_EQ(Code(login), 0);
    EXPECT_FALSE(login.authorization.empty());
    EXPECT_EQ(login.body["data"]["id"], registered.body["data"]["id"]);
    EXPECT_EQ(Code(udcLogin(signIn("zq-3"))), 0);
    // No code was ever sent to this number, yet the answer is 4033 and not 1006, so the binding is
    // checked before the code.
    EXPECT_EQ(Code(Post("/account/mobile-login-register-bind", {{"key", "13900002222"}, {"code", "123456"}, {"bundleId", "b"},
                                                               {"platformName", "Huawei"}, {"bindingData", signIn("zq-4")}})),
              4033)
        << "bound to another account already";

    const std::string token = login.authorization;
    ASSERT_EQ(Code(Post("/account/unbind", {{"key", Phone}, {"platformName", "Huawei"}, {"bundleId", "b"}}, token)), 0);
    EXPECT_EQ(Code(outsideLogin(signIn("zq-5"))), 4029);

    // With an empty argument the validationCode field is left out of the body, which is a
    // different request from one with a wrong code.
    const auto bind = [&](const std::string& code) {
        json body = {{"key", Phone}, {"platformName", "Huawei"}, {"bundleId", "b"}, {"bindingData", signIn("zq-6")}};
        if (!code.empty()) body["validationCode"] = code;
        return Code(Post("/account/bind", body, token));
    };
    // The first call without a code is answered with 3001 and makes the service send one, with no
    // "/code/send" before it. The wechat binding in the test above went through without this step.
    EXPECT_EQ(bind(""), 3001);
    EXPECT_THAT(log.back(), HasSubstr("SMS code for 138****1111: "));
    EXPECT_THAT(log.back(), Not(HasSubstr(Phone))) << "the number is masked in the backend's log";
    EXPECT_EQ(bind("000000"), 1012);
    // The wrong try before this gave 1012 but left the code in place, so the code that was sent
    // still works.
    EXPECT_EQ(bind(SmsCode(Phone)), 0);
    EXPECT_EQ(Code(outsideLogin(signIn("zq-7"))), 0);
    const std::string kept = engine::testing::FileText(store / AccountBackend::StoreFile);
    EXPECT_THAT(kept, Not(HasSubstr("hw-77")));
    EXPECT_THAT(kept, Not(HasSubstr("zq-1")));
}

TEST_F(AccountBackendTest, TheStoreSurvivesARestartAndABrokenOneIsRefused) {
    const Reply made = PhoneLogin(Phone);
    ASSERT_EQ(Code(Post("/s/kid/upsert", {{"id", 0}, {"name", "Ann"}, {"birthday", 6}, {"gender", "F"}}, made.authorization)), 0);
    const int64_t kid = Post("/account/refresh", {{"bundleId", "b"}}, made.authorization).body["data"]["kidProfileDatas"][1]["id"];
    // JSON in three layers: the body holds gameData as text, and that text holds data as text
    // again, here a list with one character.
    const std::string upload = json{{"accountID", made.body["data"]["id"]}, {"childID", kid}, {"bundleId", "b"},
                                    {"gameData", json{{"type", 5}, {"data", R"([{"characterID":3}])"}}.dump()}}.dump();
    // Goes through Send because Post would add the app headers, and the game data needs just the
    // token and the key.
    EXPECT_EQ(Code(Send("POST", "/s/tbf/post", upload,
                        {{"Authorization", made.authorization}, {"x-api-key", AccountRequest::Md5Hex(server->Url("/s/tbf/post") + upload)}})),
              0)
        << "a new account's kid uploads with the account's token";
    // Nothing asks for a save first, so what the next backend knows must come from the files in
    // the folder.
    Stop();
    Start();
    const Reply after = Post("/account/refresh", {{"bundleId", "b"}}, made.authorization);
    EXPECT_EQ(Code(after), 0);
    EXPECT_EQ(after.body["data"]["kidProfileDatas"][1]["name"], "Ann");
    EXPECT_EQ(Code(PhoneLogin(Phone)), 0) << "the number is known after the restart";
    EXPECT_EQ(Code(Post("/account/refresh", {{"bundleId", "b"}}, TestToken)), 0) << "the test account is kept once";
    // The two are the test account and the phone account. A test account added again by the second
    // Start would make three.
    EXPECT_EQ(json::parse(engine::testing::FileText(store / AccountBackend::StoreFile))["accounts"].size(), 2u);

    // Deleting the phone account takes a code sent for deletion, and its game data goes with it.
    ASSERT_EQ(Code(Post("/code/send", {{"key", Phone}, {"type", "2"}})), 0);
    // A code is tied to the type it was asked for: one of type "2" gives 1012 here, while type
    // "13" is accepted below.
    EXPECT_EQ(Code(Post("/s/account/delete", {{"code", SmsCode(Phone)}}, made.authorization)), 1012);
    ASSERT_EQ(Code(Post("/code/send", {{"key", Phone}, {"type", "13"}})), 0);
    EXPECT_EQ(Code(Post("/s/account/delete", {{"code", SmsCode(Phone)}}, made.authorization)), 0);
    // The upload above created this folder, named after the account's id.
    EXPECT_FALSE(std::filesystem::exists(store / made.body["data"]["id"].get<std::string>()));

    // The backend is closed before the file is overwritten, so nothing else is using the store.
    Stop();
    // The temporary stream closes at the end of the statement, so the text is on disk before Open
    // reads it. It is valid JSON, but an account with nothing but an id is not accepted.
    std::ofstream(store / AccountBackend::StoreFile) << R"({"accounts":[{"id":"a"}]})";
    std::string error;
    EXPECT_FALSE(AccountBackend::Open(store, nullptr, [](const std::string&) {}, error));
    EXPECT_THAT(error, HasSubstr("not an account store"));
    std::ofstream(store / AccountBackend::StoreFile) << "{";
    EXPECT_FALSE(AccountBackend::Open(store, nullptr, [](const std::string&) {}, error));
    EXPECT_EQ(engine::testing::FileText(store / AccountBackend::StoreFile), "{") << "a broken store is left as it is";
}

TEST(AccountRequestTest, QueriesAreDecodedStrictly) {
    struct Case {
        const char* query;
        bool ok;
        AccountRequest::Pairs pairs;
    };
    // Escapes are decoded after the split, so "1%26admin%3Dtrue" stays one value, "1&admin=true".
    // An empty value is fine, but these are refused: a repeated name, a raw plus, a cut or non-hex
    // escape, a control character, a missing or second equals sign, an empty name and a trailing
    // ampersand.
    const std::vector<Case> cases = {
        {"", true, {}},
        {"key=13800138000", true, {{"key", "13800138000"}}},
        {"key=%2B86%20138&x=", true, {{"key", "+86 138"}, {"x", ""}}},
        {"key=1%26admin%3Dtrue", true, {{"key", "1&admin=true"}}},
        {"key=1&admin=true&key=2", false, {}},
        {"key=+86", false, {}},
        {"key=1%2", false, {}},
        {"key=1%zz", false, {}},
        {"key=%0a", false, {}},
        {"key", false, {}},
        {"=1", false, {}},
        {"key=1&", false, {}},
        {"key=a=b", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        AccountRequest::Pairs pairs;
        std::string error;
        EXPECT_EQ(AccountRequest::DecodeQuery(c.query, pairs, error), c.ok) << error;
        // The pairs are compared on success only; after a refusal the one thing checked is that a
        // reason was given.
        if (c.ok) EXPECT_EQ(pairs, c.pairs);
        else EXPECT_FALSE(error.empty());
    }
}

TEST_F(AccountBackendTest, ASuspendedAccountSaysSoOnItsNextLoginAndKeepsItAcrossARestart) {
    // A POST whose arguments are all in the query, with an empty body and no key, since it is a
    // test route.
    const auto suspend = [&](const std::string& query) { return Send("POST", std::string(AccountBackend::SuspendPath) + "?" + query, "", {}); };
    EXPECT_EQ(Code(PhoneLogin("13900001111")), 3000);
    EXPECT_EQ(Code(suspend("phone=13900001111&suspended=true")), 0);
    Stop();
    Start();
    const Reply login = PhoneLogin("13900001111");
    // A suspended account is still let in with code 0; the profile's isSuspended flag is what
    // tells the app.
    EXPECT_EQ(Code(login), 0);
    EXPECT_EQ(login.body["data"]["isSuspended"], true);
    EXPECT_EQ(Code(suspend("phone=13900001111&suspended=false")), 0);
    EXPECT_EQ(PhoneLogin("13900001111").body["data"]["isSuspended"], false);

    EXPECT_EQ(Code(suspend("phone=13900009999&suspended=true")), 1041) << "no such account";
    // The query must hold both pairs in this order with "true" or "false": the last one has the
    // right pairs and is refused for being the wrong way round.
    for (const char* bad : {"phone=13900001111", "phone=13900001111&suspended=yes", "suspended=true&phone=13900001111"})
        EXPECT_EQ(Code(suspend(bad)), 500) << bad;
}

TEST_F(AccountBackendTest, TheExistenceCheckAndTheCodeRouteReadTheirQueriesStrictly) {
    // The key is made for the query alone, and the added text goes out uncovered, as when
    // something on the way appends a pair.
    const auto exist = [&](const std::string& query, const std::string& added = "") {
        const std::string target = "/account/exist-udc?" + query;
        return Send("GET", target + added, "", AppHeaders(target, "", ""));
    };
    EXPECT_EQ(exist("key=13800138000").body["data"]["exist"], true);
    EXPECT_EQ(exist("key=13800138000", "&forcedregion=china").body["data"]["exist"], true) << "the transport's own pair is not keyed";
    EXPECT_EQ(exist("key=13900000000").body["data"]["exist"], false);
    // The escaped ampersand makes one long key that isn't a phone number, hence 1045. Unescaped,
    // in the next call, it makes a second pair the route doesn't take, hence 500.
    EXPECT_EQ(Code(exist("key=13800138000%26admin%3D1")), 1045);
    EXPECT_EQ(Code(exist("key=13800138000&admin=1")), 500);
    // The number belongs to the test account, so 1006 is about the missing code and not about an
    // unknown account.
    EXPECT_EQ(Code(Send("GET", "/test/sms-code?phone=13800138000", "", {})), 1006) << "no code was sent";
    EXPECT_EQ(Code(Send("GET", "/test/sms-code?phone=1&x=2", "", {})), 500);
}

// A mainland number is one account with its dial code or without it; no other dial code reaches
// it, and a number of another country is found only as it was signed up.
TEST_F(AccountBackendTest, APhoneNumberFindsItsAccountWithOrWithoutTheMainlandDialCodeOnly) {
    ASSERT_EQ(Code(PhoneLogin("+447700900123")), 3000);
    // With "+86" in front, 13800138000 finds its account. It doesn't with "+44", with "86" but no
    // plus, with "+86" and one digit missing, or without its first digit. The "+44" number signed
    // up above is found in exactly that form and not under "+86".
    const struct {
        const char* key;  // as the app sends it, encoded
        bool known;
    } cases[] = {{"13800138000", true},      {"%2B8613800138000", true}, {"%2B4413800138000", false}, {"8613800138000", false},
                 {"%2B861380013800", false}, {"3800138000", false},      {"%2B447700900123", true},   {"447700900123", false},
                 {"7700900123", false},      {"%2B867700900123", false}};
    for (const auto& c : cases) {
        const std::string target = std::string("/account/exist-udc?key=") + c.key;
        EXPECT_EQ(Send("GET", target, "", AppHeaders(target, "", "")).body["data"]["exist"], c.known) << c.key;
    }
    // The login of the test account's number with its dial code is the same account's.
    const Reply login = PhoneLogin("+8613800138000");
    EXPECT_EQ(Code(login), 0) << "not a new sign-up";
    EXPECT_EQ(login.body["data"]["id"], "dev-account");
}

// The route names a number or an address no account has: a journey signing it up makes a new
// account, and a query of any other shape is refused.
TEST_F(AccountBackendTest, TheFreshAccountRouteNamesANumberOrAnAddressNoAccountHas) {
    const auto fresh = [&](const std::string& query) { return Send("GET", std::string(AccountBackend::FreshAccountPath) + "?" + query, "", {}); };
    const std::string phone = fresh("kind=phone").body["data"].value("name", "");
    // Eleven digits starting with 137, the shape of a mainland number, so it can go straight into
    // PhoneLogin.
    EXPECT_THAT(phone, ::testing::MatchesRegex("137[0-9]{8}"));
    const Reply signUp = PhoneLogin(phone);
    EXPECT_EQ(Code(signUp), 3000) << "a new number registers";
    // The first name now belongs to an account, so the route has to come up with another.
    EXPECT_NE(fresh("kind=phone").body["data"].value("name", ""), phone);

    const std::string email = fresh("kind=email").body["data"].value("name", "");
    EXPECT_THAT(email, ::testing::MatchesRegex("parent-[0-9a-f]+@example\\.com"));
    EXPECT_EQ(Code(Post("/account/register", {{"key", email}, {"password", "journey-pass-1"}, {"registerForNewsletter", "False"}, {"bundleId", "b"}})), 0);
    EXPECT_NE(fresh("kind=email").body["data"].value("name", ""), email);

    // No kind, an unknown kind, an extra pair, a repeated name and a name in the wrong case are
    // each refused.
    for (const char* bad : {"", "kind=fax", "kind=phone&x=1", "kind=phone&kind=email", "Kind=phone"})
        EXPECT_EQ(Code(fresh(bad)), 500) << bad;
}

}  // namespace

namespace {

// The carrier's one-time login code signs its number up, then in, and each code serves once.
TEST_F(AccountBackendTest, ACarrierLoginCodeSignsItsNumberInOnceAndAnUnknownCodeIsRefused) {
    // Calls the backend directly and not over HTTP, so the reply is parsed from the text it
    // returns.
    const auto carrierCode = [&](const std::string& query) { return json::parse(accounts->HandleCarrierLoginCode(query)); };
    EXPECT_EQ(carrierCode("phone=12ab")["code"], 1045);
    EXPECT_EQ(carrierCode("phone=1&phone=2")["code"], 500);
    const auto udc = [&](const std::string& code) {
        return Post("/account/udc-login-register-bind", {{"clientId", "dev-udc"}, {"loginCode", code}, {"bundleId", "b"},
                                                          {"platformName", ""}, {"bindingData", ""}});
    };
    const std::string first = carrierCode("phone=13800001111")["data"]["loginCode"];
    const Reply signUp = udc(first);
    EXPECT_EQ(Code(signUp), 3000) << "a new number registers";
    EXPECT_EQ(signUp.body["data"]["phoneNumber"], "13800001111");
    // A used code and a made-up one get the same 1012, so the reply doesn't tell whether a code
    // ever existed.
    EXPECT_EQ(Code(udc(first)), 1012) << "used up";
    EXPECT_EQ(Code(udc("carrier-made-up")), 1012);
    const Reply again = udc(carrierCode("phone=13800001111")["data"]["loginCode"]);
    EXPECT_EQ(Code(again), 0) << "a known number logs in";
    EXPECT_EQ(again.body["data"]["id"], signUp.body["data"]["id"]);
}

// A backend not started for tests has no test routes: nobody reads an SMS code or suspends an
// account through it.
TEST_F(AccountBackendTest, TheTestRoutesAnswerOnlyABackendStartedForTests) {
    // SetUp has already started a backend with the test routes, so it is replaced by one without
    // them.
    Stop();
    Start(false);
    httplib::Client client("127.0.0.1", server->port());
    for (const char* target : {"/test/sms-code?phone=%2B8613800138000", "/test/fresh-account?kind=phone"}) {
        const auto answer = client.Get(target);
        // A failed connection would have no status to read, so the answer is checked first. The
        // plain client is used because Send expects a JSON body, which a 404 need not have.
        ASSERT_TRUE(answer) << target;
        EXPECT_EQ(answer->status, 404) << target;
    }
    const auto suspend = client.Post("/test/suspend?phone=%2B8613800138000&suspended=true", "", "text/plain");
    ASSERT_TRUE(suspend);
    EXPECT_EQ(suspend->status, 404);
}

// Numbers keep their last four digits, unlike the log line for an SMS code, which also keeps the
// first three. Addresses keep their first character and the domain.
TEST(AccountBackendLogTest, TheRequestLogMasksPhoneNumbersAndAddresses) {
    // "%2B8613800138000" has 13 digits, so nine become stars before "8000". "parent61" becomes "p"
    // and seven stars, whether the at sign is escaped or not. Short runs such as the dial code 86
    // and the version 123456 stay readable.
    const struct {
        const char* target;
        const char* logged;
    } cases[] = {
        {"/test/sms-code?phone=%2B8613800138000", "/test/sms-code?phone=%2B*********8000"},
        {"/account/exist?phone=13800138000&dialCode=86", "/account/exist?phone=*******8000&dialCode=86"},
        {"/account/exist?email=parent61%40example.com", "/account/exist?email=p*******%40example.com"},
        {"/x?to=a.b@example.com", "/x?to=a**@example.com"},
        {"/content/catalog.json?v=123456", "/content/catalog.json?v=123456"},
    };
    for (const auto& c : cases) EXPECT_EQ(AccountBackend::MaskedForLog(c.target), c.logged) << c.target;
}

}  // namespace
