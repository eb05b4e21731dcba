/*
 * Tests the account facade with and without an account module behind it. Fake proxies, registered
 * by type before the facade is initialized, note the commands they receive in a shared journal and
 * take a few of their answers from the same script object. Events travel the other way: a test
 * raises them on the fake and the fixture records what the facade passes on. Without a module the
 * facade has to give neutral answers by itself.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "engine/testing/EngineTest.h"

using namespace TB::Base;
using ::testing::ElementsAre;

namespace {

// Every call lands in one journal; answers are scripted per process.
struct AccountScript {
    std::vector<std::string> journal;
    bool loggedIn = true;
    bool boundToWeChat = false;
    // Makes a fake raise its online event from inside its own Initialize, to test an event that
    // comes before the facade has finished starting.
    bool raiseDuringInitialize = false;
    // Shared by all variants, so the journal keeps the order of calls across two different fakes.
    // It also lives on from test to test.
    static AccountScript& Get() {
        static AccountScript script;
        return script;
    }
};

// Each Variant is a separate class with its own static pointer to its last instance. The number
// leads every journal line, so two implementations can be registered side by side and told apart.
template <int Variant>
class FakeAccountProxy : public ITBBaseAccountProxy {
public:
    // The accessors below hand out references to these members, so invoking one from a test
    // reaches whatever the facade has attached to it.
    engine::Event<> online, landing, initialData;
    engine::Event<bool> loginState, refresh;
    engine::Event<int64_t> kid;
    // Does not own the instance and is not cleared when it goes away, so use it after the facade
    // has been initialized in the same test.
    static inline FakeAccountProxy* last = nullptr;

    FakeAccountProxy() { last = this; Note("created"); }
    engine::Event<>& OnAccountModuleOnline() override { return online; }
    engine::Event<>& OnAccountLandingPageShown() override { return landing; }
    engine::Event<>& OnInitialUserDataReceived() override { return initialData; }
    engine::Event<bool>& OnUserLoginStateChanged() override { return loginState; }
    engine::Event<bool>& OnUserDataRefreshRequestComplete() override { return refresh; }
    bool HasInitialUserData() override { return true; }
    void Initialize() override {
        Note("Initialize");
        if (AccountScript::Get().raiseDuringInitialize) online.Invoke();
    }
    std::string GetUserAccountType() override { return "PhoneNumber"; }
    bool IsCurrentAccountTypePhoneNumber() override { return true; }
    bool IsCurrentAccountTypeEmail() override { return true; }
    int GetUserAccountTypeInt() override { return 2; }
    bool IsUserLoggedIn() override { return AccountScript::Get().loggedIn; }
    bool IsAccountEnabled() override { return true; }
    bool IsAccountModuleOnline() override { return true; }
    std::string GetAccountUserID() override { return "user-7"; }
    void RefreshAccountData() override { Note("RefreshAccountData"); }
    void OpenAccountModule(const std::string& accessPoint, bool a, bool b, bool c, bool d) override {
        // std::to_string turns a bool into 1 or 0, so the four flags run together: true, false,
        // true, false is noted as "1010". A swapped flag shows up as a different pattern.
        Note("OpenAccountModule " + accessPoint + " " + std::to_string(a) + std::to_string(b) + std::to_string(c) +
             std::to_string(d));
    }
    void PlayLoginGuidance(bool isLocalized, int language) override {
        Note("PlayLoginGuidance " + std::to_string(isLocalized) + " " + std::to_string(language));
    }
    void LogOutUser() override { Note("LogOutUser"); }
    std::string GetAccountToken() override { return "token"; }
    std::string GetUserData() override { return R"({"id":7})"; }
    bool IsUserBoundToWeChat(bool& following) override {
        // Set to true whatever the scripted return value is, so the two results can disagree.
        following = true;
        return AccountScript::Get().boundToWeChat;
    }
    bool IsUserBoundToWeCorp(bool& following) override {
        following = true;
        return true;
    }
    bool IsUserBoundToSCRMWeCorp(bool& following) override {
        // Bound but not following: the return value and the out parameter differ, so a facade that
        // mixed them up would be caught.
        following = false;
        return true;
    }
    void TryOpenWeChatBinding() override { Note("TryOpenWeChatBinding"); }
    void TryToFetchQrCodeWebUrl(const std::string& channel, std::function<void(std::string)> callback) override {
        Note("TryToFetchQrCodeWebUrl " + channel);
        // Runs before this method returns, as do the other callbacks in this fake, so the tests
        // can check the answers at once without stepping the engine.
        callback("https://qr.example/" + channel);
    }
    void TryUnbindWeChat() override { Note("TryUnbindWeChat"); }
    void LoginWithToken(const std::string& token, TBBaseRegion region, std::function<void(bool, int)> callback) override {
        Note("LoginWithToken " + token + " " + ToString(region));
        callback(true, 0);
    }
    bool IsOneClickLoginEligible() override { return true; }
    engine::Event<int64_t>& OnActiveKidChanged() override { return kid; }
    int64_t ActiveKidId() override { return 1002; }
    std::vector<int64_t> GetAllKidIDs() override { return {1001, 1002}; }
    void UploadGameData(int64_t childId, const std::string& data, TransferCallback onDone) override {
        Note("UploadGameData " + std::to_string(childId) + " " + data);
        onDone(true, "up");
    }
    void DownloadGameData(int64_t childId, const std::string& data, TransferCallback onDone) override {
        Note("DownloadGameData " + std::to_string(childId) + " " + data);
        onDone(true, "down");
    }
    void UploadFile(const std::string& category, const std::vector<uint8_t>& bytes, const std::string& fileName,
                    const std::string& extraData, TransferCallback onDone) override {
        // The size stands in for the content: the bytes {1, 2, 3} are noted as "3", so the journal
        // shows that the right amount arrived but not which values.
        Note("UploadFile " + category + " " + std::to_string(bytes.size()) + " " + fileName + " " + extraData);
        onDone(true, "file");
    }
    void AddOpenConfig(const std::string& accessPoint, bool a, bool b, bool c, bool d) override {
        Note("AddOpenConfig " + accessPoint + " " + std::to_string(a) + std::to_string(b) + std::to_string(c) + std::to_string(d));
    }
    void SetModuleObjectPosition(const engine::Vector3& position) override {
        // The cast drops the fraction, so 1000.0f is noted as "1000". The y and z values are not
        // recorded.
        Note("SetModuleObjectPosition " + std::to_string(static_cast<int>(position.x)));
    }

private:
    // Commands and the constructor note themselves, but plain queries such as GetAccountToken do
    // not. Exact comparisons of the journal rely on that.
    static void Note(const std::string& what) {
        AccountScript::Get().journal.push_back(std::to_string(Variant) + " " + what);
    }
};

class AccountFacadeTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Assigning a new script empties the journal and restores the defaults: logged in, not
        // bound to WeChat, no event during Initialize.
        AccountScript::Get() = AccountScript{};
    }
    TBBaseAccountProxyManager& facade() { return TBBaseAccountProxyManager::Instance(); }
    std::vector<std::string>& journal() { return AccountScript::Get().journal; }

    // Subscribes to every facade event and records what arrives.
    void Listen() {
        // Each entry is the event's short name plus its value, with bools as 1 or 0, so one
        // comparison can check order and arguments together.
        auto& f = facade();
        f.OnAccountModuleOnline.Add([this] { heard.push_back("online"); });
        f.OnAccountLandingPageShown.Add([this] { heard.push_back("landing"); });
        f.OnInitialUserDataReceived.Add([this] { heard.push_back("initialData"); });
        f.OnUserLoginStateChanged.Add([this](bool v) { heard.push_back("login " + std::to_string(v)); });
        f.OnUserDataRefreshRequestComplete.Add([this](bool v) { heard.push_back("refresh " + std::to_string(v)); });
        f.OnActiveKidChanged.Add([this](int64_t id) { heard.push_back("kid " + std::to_string(id)); });
    }
    // Each transfer's answer, as "success text".
    std::vector<std::string> Transfers() {
        std::vector<std::string> answers;
        // Captures the local vector by reference, which holds as long as each transfer answers
        // before its call returns. An answer arriving after this method had ended would write to a
        // vector that no longer exists.
        const auto note = [&answers](bool ok, std::string text) { answers.push_back(std::to_string(ok) + " " + text); };
        facade().UploadGameData(1001, "u", note);
        facade().DownloadGameData(1001, "d", note);
        facade().UploadFile("photo", {1, 2, 3}, "a.png", "x", note);
        return answers;
    }
    std::vector<std::string> heard;
};

TEST_F(AccountFacadeTest, WithoutAModuleEveryAnswerIsNeutralAndNoCallbackRuns) {
    // Nothing has been registered at this point, so Initialize finds no implementation and the
    // facade stays without a proxy.
    facade().Initialize();
    Listen();
    auto& f = facade();
    EXPECT_FALSE(f.HasProxy());
    EXPECT_FALSE(f.HasInitialUserData());
    EXPECT_FALSE(f.IsAccountEnabled());
    EXPECT_FALSE(f.IsAccountModuleOnline());
    EXPECT_FALSE(f.IsUserLoggedIn());
    // User ID and account type report a missing module as an empty optional, while the token
    // further down is an empty string. Callers have to test for the two differently.
    EXPECT_EQ(f.GetAccountUserID(), std::nullopt);
    EXPECT_EQ(f.GetUserAccountType(), std::nullopt);
    EXPECT_FALSE(f.IsCurrentAccountTypePhoneNumber());
    EXPECT_FALSE(f.IsCurrentAccountTypeEmail());
    EXPECT_EQ(f.GetUserAccountTypeInt(), 0);
    EXPECT_EQ(f.GetAccountToken(), "");
    EXPECT_FALSE(f.IsOneClickLoginEligible());
    EXPECT_EQ(f.ActiveKidId(), 0);
    EXPECT_TRUE(f.GetAllKidIDs().empty());
    // Transfers do answer without a module, unlike the login and QR requests further down. False
    // with an empty text becomes "0 ", trailing space included.
    EXPECT_THAT(Transfers(), ElementsAre("0 ", "0 ", "0 ")) << "a transfer without a module fails at once";

    // Starts with old text, and the flags below start as true, so the checks pass only if the
    // facade overwrites the out parameters instead of leaving them alone.
    std::string userData = "stale";
    EXPECT_FALSE(f.TryGetUserData(userData));
    EXPECT_EQ(userData, "");
    bool following = true;
    EXPECT_FALSE(f.IsUserBoundToWeChat(following));
    EXPECT_FALSE(following);
    following = true;
    EXPECT_FALSE(f.IsUserBoundToWeCorp(following));
    EXPECT_FALSE(following);
    following = true;
    EXPECT_FALSE(f.IsUserBoundToSCRMWeCorp(following));
    EXPECT_FALSE(following);

    // None of these commands has a receiver. They must return quietly, and the login and QR
    // callbacks are dropped, not called with a failure.
    int callbacks = 0;
    f.OpenAccountModule("Hub", true);
    f.LoginWithToken("t", TBBaseRegion::China, [&](bool, int) { ++callbacks; });
    f.TryToFetchQrCodeWebUrl("hub", [&](std::string) { ++callbacks; });
    f.TryUnbindWeChat();
    f.TryOpenWeChatBinding();
    f.PlayLoginGuidance(true, 1);
    f.LogOutUser();
    f.RefreshAccountData();
    f.AddOpenConfig("Hub", false, true, true, true);
    f.SetModuleObjectPosition({1000.0f, 0.0f, 0.0f});
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(AccountFacadeTest, WithAModuleCallsAreForwardedAndEventsReRaised) {
    TBBaseReflectionHelper::Register<ITBBaseAccountProxy, FakeAccountProxy<1>>("TBBaseAccountProxy");
    facade().Initialize();
    Listen();
    auto& f = facade();
    ASSERT_TRUE(f.HasProxy());
    // The registered name, not the C++ type, is what the log shows for the chosen implementation.
    EXPECT_TRUE(log().Contains("TBBaseAccountProxyManager: TBBaseAccountProxy"));
    EXPECT_TRUE(f.IsUserLoggedIn());
    // The facade returns an optional here, and an empty one never equals a text, so this also
    // proves that a value is present.
    EXPECT_EQ(f.GetAccountUserID(), "user-7");
    EXPECT_EQ(f.GetUserAccountType(), "PhoneNumber");
    EXPECT_EQ(f.GetUserAccountTypeInt(), 2);
    EXPECT_EQ(f.GetAccountToken(), "token");
    std::string userData;
    EXPECT_TRUE(f.TryGetUserData(userData));
    EXPECT_EQ(userData, R"({"id":7})");
    bool following = false;
    // The fake reports both accounts as bound but with different following flags, first false and
    // then true, so each flag must come from its own call.
    EXPECT_TRUE(f.IsUserBoundToSCRMWeCorp(following));
    EXPECT_FALSE(following);
    EXPECT_TRUE(f.IsUserBoundToWeCorp(following));
    EXPECT_TRUE(following);

    std::vector<std::string> answers;
    f.OpenAccountModule("Hub", true, false, true, false);
    f.LoginWithToken("tok", TBBaseRegion::Global, [&](bool ok, int code) { answers.push_back(std::to_string(ok) + std::to_string(code)); });
    f.TryToFetchQrCodeWebUrl("hub", [&](std::string url) { answers.push_back(url); });
    f.PlayLoginGuidance(false, 3);
    f.AddOpenConfig("Hub", false, true, true, false);
    f.SetModuleObjectPosition({1000.0f, 0.0f, 0.0f});
    EXPECT_THAT(Transfers(), ElementsAre("1 up", "1 down", "1 file"));
    // The exact list also proves that the facade adds no commands of its own and that the instance
    // is made before it is started. The queries above leave no trace in it.
    EXPECT_THAT(journal(), ElementsAre("1 created", "1 Initialize", "1 OpenAccountModule Hub 1010",
                                       "1 LoginWithToken tok Global", "1 TryToFetchQrCodeWebUrl hub", "1 PlayLoginGuidance 0 3",
                                       "1 AddOpenConfig Hub 0110", "1 SetModuleObjectPosition 1000", "1 UploadGameData 1001 u",
                                       "1 DownloadGameData 1001 d", "1 UploadFile photo 3 a.png x"));
    // "10" is the login answer, success as 1 followed by code 0; the second entry is the address
    // that the fake built from the channel name.
    EXPECT_THAT(answers, ElementsAre("10", "https://qr.example/hub"));
    EXPECT_EQ(f.ActiveKidId(), 1002);
    EXPECT_THAT(f.GetAllKidIDs(), ElementsAre(1001, 1002));

    // Raised on the fake but recorded through the facade's events, so each entry in heard has
    // passed through the facade exactly once.
    auto* proxy = FakeAccountProxy<1>::last;
    proxy->online.Invoke();
    proxy->landing.Invoke();
    proxy->initialData.Invoke();
    proxy->loginState.Invoke(false);
    proxy->refresh.Invoke(true);
    proxy->kid.Invoke(1001);
    EXPECT_THAT(heard, ElementsAre("online", "landing", "initialData", "login 0", "refresh 1", "kid 1001"));
}

TEST_F(AccountFacadeTest, WeChatBindingOpensOnlyForALoggedInUserNotYetBound) {
    TBBaseReflectionHelper::Register<ITBBaseAccountProxy, FakeAccountProxy<1>>("TBBaseAccountProxy");
    facade().Initialize();
    // Counts the requests that reached the fake. A request that the facade holds back leaves no
    // journal line.
    auto count = [&] { return std::count(journal().begin(), journal().end(), "1 TryOpenWeChatBinding"); };

    // The script is logged in by default, so being bound already is the one reason for this
    // request to be held back.
    AccountScript::Get().boundToWeChat = true;
    facade().TryOpenWeChatBinding();
    EXPECT_EQ(count(), 0);
    // Now the user is not bound but logged out, which tests the login condition by itself.
    AccountScript::Get().boundToWeChat = false;
    AccountScript::Get().loggedIn = false;
    facade().TryOpenWeChatBinding();
    EXPECT_EQ(count(), 0);
    std::string userData = "stale";
    // The fake would return its JSON whenever asked, so the false result and the cleared text come
    // from the facade's own login check.
    EXPECT_FALSE(facade().TryGetUserData(userData));
    EXPECT_EQ(userData, "");
    AccountScript::Get().loggedIn = true;
    facade().TryOpenWeChatBinding();
    EXPECT_EQ(count(), 1);
}

TEST_F(AccountFacadeTest, OnlyTheFirstImplementationServesAndInitializeRunsOnce) {
    // Has to be set before Initialize, because the fake reads it there.
    AccountScript::Get().raiseDuringInitialize = true;
    // Registration order decides which one serves, so these two lines cannot be swapped without
    // changing the expected journal.
    TBBaseReflectionHelper::Register<ITBBaseAccountProxy, FakeAccountProxy<1>>("First");
    TBBaseReflectionHelper::Register<ITBBaseAccountProxy, FakeAccountProxy<2>>("Second");
    int online = 0;
    // Attached before Initialize, unlike in the tests that use Listen, so an event passed on
    // during the start would be counted here.
    facade().OnAccountModuleOnline.Add([&] { ++online; });
    facade().Initialize();
    // A repeated call must make no new instances and start nothing again; the journal below would
    // otherwise hold more than three entries.
    facade().Initialize();
    // Both were made, only the first was started; what it raised while starting reached nobody.
    EXPECT_THAT(journal(), ElementsAre("1 created", "2 created", "1 Initialize"));
    EXPECT_EQ(online, 0);
    FakeAccountProxy<1>::last->online.Invoke();
    // The count going from 0 to 1 shows that forwarding works once the start is over, and that the
    // second Initialize did not attach it twice, which would give 2.
    EXPECT_EQ(online, 1);
}

}  // namespace
