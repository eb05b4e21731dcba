/*
 * Drives a TBAccountManager against a scripted account server and checks what it announces, stores
 * and sends. A test sets the server's answer for a path, calls the manager and steps frames until
 * an expected line turns up in `heard`. Manager events and the per-call callback write to that one
 * list, so it shows the order between them. Make() swaps in a new manager on the same stored
 * preferences, which is how a restart is played. The server is created before the first manager
 * and destroyed after the last one.
 */
#include "TBFramework/TBAccount/Core/TBAccountManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/AccountTestServer.h"
#include "TBFramework/TBAccount/API/TBAccountAPIResponseCodes.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProtectedPrefs.h"

namespace TB::Account::Core {
namespace {

using testing::AccountTestServer;

// Distinctive on purpose: the tests search the preferences file and the log for this exact text,
// so it must not occur there by chance.
constexpr const char* Token = "tok-9f2e-secret";
// A phone account with two kids, the second of which is active in the stored record below.
constexpr const char* LoginAnswer =
    R"({"code":0,"message":"ok","data":{"id":"u-1","userLoginIdentifier":"13800001111","phoneNumber":"13800001111",)"
    R"("kidProfileDatas":[{"id":5,"name":"Ann"},{"id":6,"name":"Bo"}]}})";

class TBAccountManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server = std::make_unique<AccountTestServer>();
        Make();
    }
    void TearDown() override {
        // The manager goes first and the server last, so nothing that could still send a request
        // outlives the service it talks to.
        manager.reset();
        EngineTest::TearDown();
        server.reset();
    }
    // A new manager, as at the next start, reading what the last one stored.
    void Make() {
        // The old manager is destroyed before the new one is built, so two managers never write to
        // `heard` at once. The list itself is not cleared here; a test that compares it as a whole
        // after a restart clears it first.
        manager.reset();
        manager = std::make_unique<TBAccountManager>();
        manager->OnActiveKidChanged.Add([this](int64_t id) { heard.push_back("kid:" + std::to_string(id)); });
        manager->OnAccountDataRefreshSucceeded.Add(
            [this](bool initial) { heard.push_back(initial ? "refresh:initial" : "refresh"); });
        manager->OnAccountDataRefreshFailed.Add([this](int code) { heard.push_back("refresh-failed:" + std::to_string(code)); });
        manager->OnLoginComplete.Add([this] { heard.push_back("login"); });
        manager->OnRegistrationComplete.Add([this] { heard.push_back("registered"); });
        manager->OnAccountIsSuspended.Add([this] { heard.push_back("suspended"); });
        manager->OnLogOut.Add([this] { heard.push_back("logout"); });
        // Initialize() comes after the handlers because restoring a stored login already announces
        // the active kid. Added later, they would miss that "kid:" line.
        manager->Initialize();
    }
    TBAccountManager::CodeCallback Callback() {
        return [this](int code) { heard.push_back("callback:" + std::to_string(code)); };
    }
    bool WaitFor(const std::string& line) {
        // Searches the whole list, not just new lines: a line left from an earlier call satisfies
        // the wait at once, so clear `heard` before waiting for a repeat.
        return StepUntilRealTime([&] { return std::find(heard.begin(), heard.end(), line) != heard.end(); }, 5.0, 0.001f);
    }
    void LogIn() {
        server->Answer("/cn/account/login", {LoginAnswer, Token});
        manager->LoginMobileNumber("13800001111", "4321", Callback());
        // A failed ASSERT leaves this helper but not the test that called it, which then carries
        // on without a login.
        ASSERT_TRUE(WaitFor("callback:0"));
    }
    std::string StoredFile() {
        // The preferences are flushed first because the text is read from the file on disk, not
        // from the values held in memory.
        engine::PlayerPrefs::Save();
        std::string text;
        engine::AtomicFile::Read(dataPath() / "PlayerPrefs.json", text);
        return text;
    }

    std::unique_ptr<AccountTestServer> server;
    std::unique_ptr<TBAccountManager> manager;
    std::vector<std::string> heard;
};

TEST_F(TBAccountManagerTest, APhoneLoginAnnouncesInOrderAndStoresTheProfileWithASealedToken) {
    LogIn();
    // A new login makes the first kid, 5, active. The caller's callback comes last, after the
    // events that tell other listeners about the login.
    EXPECT_EQ(heard, (std::vector<std::string>{"kid:5", "refresh:initial", "login", "callback:0"}));
    EXPECT_TRUE(manager->IsUserLoggedIn());
    EXPECT_EQ(manager->GetAccountType(), TBAccountManager::LoginTypes::PhoneNumber);
    EXPECT_EQ(manager->GetAccountToken(), Token);
    EXPECT_EQ(manager->GetAllKidIds(), (std::vector<int64_t>{5, 6}));
    EXPECT_EQ(manager->CurrentKidProfileData().name, "Ann");

    const std::string file = StoredFile();
    EXPECT_EQ(file.find(Token), std::string::npos) << file;
    // Finding the kid's name proves that the record really is in this file; without it, the
    // missing token above would prove nothing.
    EXPECT_NE(file.find("Ann"), std::string::npos) << file;
    EXPECT_FALSE(log().Contains(Token));
    EXPECT_FALSE(log().Contains("4321"));

    // The next start has the same login, and its requests carry the token.
    manager->SetActiveKid(6);
    // Clearing after SetActiveKid(6) drops whatever that call announced, so the "kid:6" expected
    // below can come from the restart alone.
    heard.clear();
    Make();
    EXPECT_TRUE(manager->IsUserLoggedIn());
    EXPECT_EQ(manager->GetAccountToken(), Token);
    EXPECT_EQ(manager->CurrentKidProfileData().name, "Bo");
    EXPECT_EQ(heard, std::vector<std::string>{"kid:6"});
    manager->RefreshAccountData();
    // "Initial" is counted per manager: the previous one had its initial refresh at the login, and
    // this one has its own although the login was restored.
    ASSERT_TRUE(WaitFor("refresh:initial"));
    EXPECT_EQ(server->Requests().back().target, "/cn/account/refresh");
    // The header value is the bare token, with no scheme word such as "Bearer" before it.
    EXPECT_EQ(server->Requests().back().headers.find("Authorization")->second, Token);
}

TEST_F(TBAccountManagerTest, A3000AnswerIsARegistrationThatLogsTheUserIn) {
    server->Answer("/cn/account/mobile-login-register-bind",
                   {R"({"code":3000,"data":{"id":"u-2","phoneNumber":"139","kidProfileDatas":[{"id":8}]}})", Token});
    manager->LoginOrSignupMobilePhone("139", "1111", "", "", Callback());
    ASSERT_TRUE(WaitFor("callback:3000"));
    // Code 3000 counts as a success: the data is taken over as at a login, but "registered" is
    // announced in place of "login", and the callback receives 3000 rather than 0.
    EXPECT_EQ(heard, (std::vector<std::string>{"kid:8", "refresh:initial", "registered", "callback:3000"}));
    EXPECT_TRUE(manager->IsUserLoggedIn());
}

TEST_F(TBAccountManagerTest, ASuspendedAccountIsLoggedOutWithoutACallback) {
    // The answer's code is 0, so it is the isSuspended flag in the data that must stop the login.
    server->Answer("/cn/account/login", {R"({"code":0,"data":{"id":"u-3","phoneNumber":"137","isSuspended":true}})", Token});
    manager->LoginMobileNumber("137", "1", Callback());
    ASSERT_TRUE(WaitFor("logout"));
    // A missing callback cannot be waited for, so some more time passes in which a late one would
    // show up in `heard`.
    StepForRealTime(0.1, 0.001f);
    EXPECT_EQ(heard, (std::vector<std::string>{"suspended", "logout"}));
    EXPECT_FALSE(manager->IsUserLoggedIn());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(TBAccountManager::StorageKey));
}

TEST_F(TBAccountManagerTest, AFailedRefreshKeepsTheLogin) {
    LogIn();
    // The three answers are an error code, an empty body and another error code. None of them may
    // cost the user the login or the token.
    for (const auto& answer : {std::string(R"({"code":500})"), std::string(""), std::string(R"({"code":1080})")}) {
        SCOPED_TRACE(answer);
        heard.clear();
        server->Answer("/cn/account/refresh", {answer, std::nullopt});
        manager->RefreshAccountData();
        ASSERT_TRUE(StepUntilRealTime([&] { return !heard.empty(); }, 5.0, 0.001f));
        // rfind with position 0 tests for a prefix. The code after the colon is left open because
        // it differs between the three answers.
        EXPECT_EQ(heard.front().rfind("refresh-failed:", 0), 0u) << heard.front();
        EXPECT_TRUE(manager->IsUserLoggedIn());
        EXPECT_EQ(manager->GetAccountToken(), Token);
    }
}

TEST_F(TBAccountManagerTest, LogOutClearsTheRecordAndTheStore) {
    LogIn();
    heard.clear();
    manager->LogOut();
    // No frame is stepped between the call and this check, so the logout must be announced from
    // within LogOut().
    EXPECT_EQ(heard, std::vector<std::string>{"logout"});
    EXPECT_FALSE(manager->IsUserLoggedIn());
    EXPECT_TRUE(manager->GetAllKidIds().empty());
    EXPECT_EQ(manager->GetAccountToken(), "");
    // The new manager reads the store, so a record left behind by LogOut() would show up as a
    // restored login.
    Make();
    EXPECT_FALSE(manager->IsUserLoggedIn());
}

TEST_F(TBAccountManagerTest, NothingIsSentBeforeInitialisationAndAnUnreadableRecordRestoresNoLogin) {
    // Initialize() is not called on this one. The fixture's own manager is initialised but has
    // sent nothing either, so the server's request list must be empty.
    TBAccountManager fresh;
    bool called = false;
    fresh.LoginMobileNumber("138", "1", [&](int) { called = true; });
    StepForRealTime(0.2, 0.001f);
    EXPECT_FALSE(called);
    EXPECT_TRUE(server->Requests().empty());

    engine::PlayerPrefs::SetString(TBAccountManager::StorageKey, "{not json");
    Make();
    EXPECT_FALSE(manager->IsUserLoggedIn());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "cannot be read"));
}

TEST_F(TBAccountManagerTest, TheExistenceCheckReadsItsFlag) {
    struct Case {
        std::string answer;
        int code;
        bool exists;
    };
    // With an empty body the code is -1, which no server answer supplied. Whenever the code is not
    // 0 the flag must read false, so a caller has to look at the code before taking false as "no
    // such account".
    const std::vector<Case> cases = {
        {R"({"code":0,"data":{"exist":true}})", 0, true},
        {R"({"code":0,"data":{"exist":false}})", 0, false},
        {R"({"code":1045})", 1045, false},
        {"", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        server->Answer("/cn/account/exist-udc", {c.answer, std::nullopt});
        std::optional<std::pair<int, bool>> got;
        manager->CheckIfAccountExist("138", [&](int code, bool exists) { got = {code, exists}; });
        ASSERT_TRUE(StepUntilRealTime([&] { return got.has_value(); }, 5.0, 0.001f));
        EXPECT_EQ(got->first, c.code);
        EXPECT_EQ(got->second, c.exists);
    }
}

}  // namespace
}  // namespace TB::Account::Core
