/*
 * Exercises the WeChat module against a simulated WeChat app whose recorded shares, launches and
 * login count show what reached it. The first group of tests works with that simulation alone,
 * while the second runs in a UI world and can start the framework root from runtime data it writes
 * itself. Input comes from the simulation's scripted answers and from WeChat data cached in
 * PlayerPrefs; results are read from events, the log and the module's own state. Cached data is
 * stored before Initialize, and a Step follows scripted answers before their callbacks are
 * checked.
 */
#include "TBFramework/TBWeChat/TBWeChat.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBUpdater/TBUpdater.h"
#include "TBFramework/TBWeChat/TBWeChatConsoleCommands.h"
#include "TBFramework/TBWeChat/TBWeChatSDK.h"
#include "TBFramework/testmode/TBConsole.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/ui/Text.h"
#include "platform/engine/ui/UITest.h"
#include "sdk/wechat/SimulatedWeChat.h"

namespace {

using TB::Base::EventAggregator::OnAccountOpenSocialAppRequested;
using TB::Base::EventAggregator::OnModuleOnScreenEvent;
using TB::Base::EventAggregator::OnModuleScreenDeniedEvent;
using TB::Base::EventAggregator::OnModuleScreenGrantedEvent;
using TB::Base::EventAggregator::TBBaseEventAggregator;
using TB::WeChat::TBWeChat;
using TB::WeChat::TBWeChatConsoleCommands;
using TB::WeChat::TBWeChatCustomPopup;
using TB::WeChat::TBWeChatDataKeys;
using TB::WeChat::TBWeChatSDKConfigManager;
using TB::WeChat::TBWeChatSDKManager;
using TB::WeChat::TBWeChatSDKShareType;
using ::testing::ElementsAre;
using sdk::wechat::SimulatedWeChat;

class TBWeChatTest : public engine::testing::EngineTest {
protected:
    // Looked up afresh on each call, so a test that tears its world down and sets it up again does
    // not hold on to an earlier simulation.
    static std::shared_ptr<SimulatedWeChat> App() { return SimulatedWeChat::Current(); }
};

// The parameter is the application identifier with a leading "com.tobrik." removed and the
// remaining dots dropped. "com.tobrik.quillora.cn" becomes "quillora.cn" and then "quilloracn",
// whereas "org.example.reader" has no such prefix and loses just its dots.
TEST_F(TBWeChatTest, TheConfigurationKeepsItsKeyOrderAndTheLinkParameterDropsTheMakersPrefix) {
    // Has to precede GetWeChatConfig, since the expected "abc" is derived from this identifier.
    engine::Application::SetIdentifier("com.tobrik.abc");
    // The ordered variant is needed here: a plain nlohmann::json object sorts its keys, which
    // would hide a change in the order written by the config manager.
    const auto config = nlohmann::ordered_json::parse(TBWeChatSDKConfigManager::GetWeChatConfig());
    std::vector<std::string> keys;
    for (const auto& [key, value] : config.items()) keys.push_back(key);
    // ElementsAre compares number and position as well as names, so a key that is added, removed
    // or moved fails the test.
    EXPECT_THAT(keys, ElementsAre("AppID", "TemplateID", "UniversalLink", "UniversalLinkParameter", "TestModeEnabled",
                                  "ReceiverObjectName", "LogMethodName", "OnOneTimeSubscriptionMessageConfirmedCallbackMethodName",
                                  "OnOneTimeSubscriptionMessageCancelledCallbackMethodName",
                                  "OnAuthLoginAcceptedCallbackMethodName", "OnAuthLoginCancelledCallbackMethodName",
                                  "OnAuthLoginDeniedCallbackMethodName", "OnOpenAppFromWeChatCallbackMethodName",
                                  "OnShareSucceedCallbackMethodName", "OnWeChatMiniProgramOpenAppCallbackMethodName"));
    EXPECT_EQ(config["UniversalLinkParameter"], "abc");
    EXPECT_EQ(config["TestModeEnabled"], false);
    EXPECT_EQ(config["ReceiverObjectName"], "TBWeChatSDKListener");
    EXPECT_EQ(config["OnShareSucceedCallbackMethodName"], "OnShareSucceedCallback");

    EXPECT_EQ(TBWeChatSDKConfigManager::GetUniversalLinkParameter("org.example.reader"), "orgexamplereader");
    EXPECT_EQ(TBWeChatSDKConfigManager::GetUniversalLinkParameter("com.tobrik.quillora.cn"), "quilloracn");
}

TEST_F(TBWeChatTest, OnlyALeadingImageDataPrefixIsTakenOffTheBase64) {
    // The prefix must be an image type and stand at the very start. One leading blank is enough to
    // leave the text untouched, as is "text/plain", and of a doubled prefix just the first copy
    // goes, so the result can still begin with "data:image/png;base64,".
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"data:image/png;base64,iVBORw0K", "iVBORw0K"},
        {"data:image/jpeg;base64,/9j/4AAQ", "/9j/4AAQ"},
        {"iVBORw0K", "iVBORw0K"},
        {" data:image/png;base64,iVBO", " data:image/png;base64,iVBO"},
        {"data:text/plain;base64,aGk=", "data:text/plain;base64,aGk="},
        {"data:image/png;base64,data:image/png;base64,x", "data:image/png;base64,x"},
    };
    for (const auto& c : cases) EXPECT_EQ(TBWeChatSDKManager::GetBase64ImageData(c.in), c.out) << c.in;
}

// Walks one module through three states: absent, running without WeChat, and running with it. The
// calls are repeated once WeChat is back, which shows that the refusals came from the missing app
// and that nothing refused was queued for later.
TEST_F(TBWeChatTest, WithoutWeChatNothingIsSharedOrOpenedAndBeforeInitialiseNothingIsInstalled) {
    EXPECT_FALSE(TBWeChat::IsWeChatAppInstalled()) << "no module yet";
    TBWeChat module;
    module.Initialize();
    EXPECT_TRUE(TBWeChat::IsWeChatAppInstalled());
    App()->SetWeChatAppInstalled(false);
    EXPECT_FALSE(TBWeChat::IsWeChatAppInstalled());
    EXPECT_FALSE(TBWeChat::OpenWeChatMiniProgram("gh_off", "pages/report"));
    // Returns nothing to the caller, so the refusal can be seen only in the empty Shares() list
    // below.
    TBWeChat::ShareUrlToFriend("t", "d", "https://example.test/p", "https://example.test/t.png");
    TBBaseEventAggregator::GetEvent<OnAccountOpenSocialAppRequested>().Publish("WeChat");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "WeChat is not installed; it is not opened."));
    EXPECT_TRUE(App()->Shares().empty());
    // A leftover value proves that the out parameter is cleared even when the call returns false;
    // a caller cannot keep older text in it across a failed read.
    std::string data = "stale";
    // The data is placed while WeChat counts as not installed. The failed read below must not use
    // it up, because the same "launched" is expected once WeChat is back.
    App()->SetLaunchAppData("launched");
    EXPECT_FALSE(TBWeChat::TryGetNewWeChatLaunchAppData(data));
    EXPECT_EQ(data, "");

    App()->SetWeChatAppInstalled(true);
    EXPECT_TRUE(TBWeChat::OpenWeChatMiniProgram("gh_corp", "pages/corp"));
    // Exactly one launch: "gh_off", refused earlier, has not been replayed.
    ASSERT_EQ(App()->Launches().size(), 1u);
    EXPECT_EQ(App()->Launches()[0].id, "gh_corp");
    // Goes in as a data URL and reaches WeChat as bare "QUJD", so the prefix is stripped on the
    // way to the share call.
    TBWeChat::ShareImageToMoments("data:image/png;base64,QUJD");
    ASSERT_EQ(App()->Shares().size(), 1u);
    EXPECT_THAT(App()->Shares()[0].arguments, ElementsAre("QUJD"));
    EXPECT_TRUE(TBWeChat::TryGetNewWeChatLaunchAppData(data));
    EXPECT_EQ(data, "launched");
}

// The module keeps one pending login callback. A new request overwrites it and the first accepted
// code uses it up, which is why a late or repeated answer finds nobody to call.
TEST_F(TBWeChatTest, ALoginCodeReachesOnlyTheLatestRequestOnceAndIsNeverLogged) {
    TBWeChat module;
    module.Initialize();
    App()->SetLoginAnswer(SimulatedWeChat::LoginAnswer::Accept, "code-4711");
    std::vector<std::string> first, second;
    // Both requests are made before the Step, so the second takes over while the first is still
    // unanswered. The vectors count calls as well as codes: a double delivery would leave two
    // elements.
    TBWeChat::AuthLoginWeChat([&first](const std::string& code) { first.push_back(code); });
    TBWeChat::AuthLoginWeChat([&second](const std::string& code) { second.push_back(code); });
    Step();
    EXPECT_TRUE(first.empty()) << "the second request replaced the first";
    EXPECT_THAT(second, ElementsAre("code-4711"));
    // Raises the native callback directly, without a request before it, to imitate the same code
    // arriving twice.
    App()->Answer("OnAuthLoginAcceptedCallbackMethodName", "code-4711");
    Step();
    EXPECT_THAT(second, ElementsAre("code-4711")) << "a replayed code does not bind again";
    EXPECT_FALSE(log().Contains("code-4711"));

    // Cancel and denial are reported through the manager's delegates instead of the login
    // callback, so the requests below can pass an empty function.
    int cancelled = 0, denied = 0;
    module.SDKManager()->OnSDKAuthLoginCancelled.Add([&cancelled] { ++cancelled; });
    module.SDKManager()->OnSDKAuthLoginDenied.Add([&denied] { ++denied; });
    App()->SetLoginAnswer(SimulatedWeChat::LoginAnswer::Cancel);
    TBWeChat::AuthLoginWeChat({});
    // The answer is changed between two requests that share one Step. One cancel and one denial
    // still come out, so a request keeps the answer that was set when it was made.
    App()->SetLoginAnswer(SimulatedWeChat::LoginAnswer::Deny);
    TBWeChat::AuthLoginWeChat({});
    Step();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(denied, 1);
}

// Follows the callbacks that carry a text payload: an open id is handed on unchanged, a share type
// is parsed into an enum value, and a payload that does not parse is dropped.
TEST_F(TBWeChatTest, TheSubscriptionsOpenIdAndTheShareTypeArriveAsEvents) {
    TBWeChat module;
    module.Initialize();
    auto& sdk = *module.SDKManager();
    std::vector<std::string> openIds;
    std::vector<TBWeChatSDKShareType> shares;
    sdk.OnSDKOneTimeSubscriptionMessageConfirmed.Add([&openIds](const std::string& id) { openIds.push_back(id); });
    sdk.OnSDKShareSucceed.Add([&shares](TBWeChatSDKShareType type) { shares.push_back(type); });
    App()->SetSubscriptionAnswer("o-open-id-secret");
    sdk.TryOneTimeSubscriptionMessage();
    // An empty optional makes the simulated user cancel, so the second request must add no open
    // id.
    App()->SetSubscriptionAnswer(std::nullopt);
    sdk.TryOneTimeSubscriptionMessage();
    // Five payloads give two events: "1" maps to ShareToMoments and "0" to ShareToFriend, in order
    // of arrival. The unknown number "2", the letter and the empty string raise nothing, so a bad
    // payload does not fall back to a default type.
    for (const char* type : {"1", "0", "2", "x", ""}) App()->Answer("OnShareSucceedCallbackMethodName", type);
    Step();
    EXPECT_THAT(openIds, ElementsAre("o-open-id-secret")) << "a cancelled subscription raises nothing";
    EXPECT_FALSE(log().Contains("o-open-id-secret")) << "open ids are not logged";
    EXPECT_THAT(shares, ElementsAre(TBWeChatSDKShareType::ShareToMoments, TBWeChatSDKShareType::ShareToFriend));

    // Each of the three calls below reports the missing app once, giving 3. No Step lies between
    // the calls and the check, so this event is raised inside the call, and the login count of 0
    // shows that WeChat was not contacted.
    int notInstalled = 0;
    sdk.OnSDKWeChatAppNotInstalled.Add([&notInstalled] { ++notInstalled; });
    App()->SetWeChatAppInstalled(false);
    sdk.TryOneTimeSubscriptionMessage();
    sdk.TryAuthLogin({});
    sdk.TryOpenWeChatApp();
    EXPECT_EQ(notInstalled, 3);
    EXPECT_EQ(App()->LoginCount(), 0);
}


// The module in a world with an event system, and, where a test asks for it, the framework root
// with the runtime data it names.
class TBWeChatModuleTest : public engine::ui::test::UITest {
protected:
    static std::shared_ptr<SimulatedWeChat> App() { return SimulatedWeChat::Current(); }
    // Builds the runtime data as text, so `platform` is pasted in unescaped and must not contain
    // quotes. With "Huawei" and true the second object reads
    // {"killPrivacyPolicy":true,"killParentsLock":true}. A failed ASSERT here ends this helper but
    // not the calling test.
    void StartFramework(const std::string& platform, bool lockSwitchedOff) {
        TB::Base::TBFrameworkRegistry::RegisterPrefabs();
        // Written before the first use of TBBase::Instance() below, so that the root finds its
        // data when it comes up.
        WriteResource("TBBaseRuntimeData.json", R"({"buildInformationData":{"platform":")" + platform +
                                                    R"("},"baseInformationData":{"killPrivacyPolicy":true,"killParentsLock":)" +
                                                    (lockSwitchedOff ? "true" : "false") + "}}");
        ASSERT_NE(TB::Base::TBBase::Instance(), nullptr);
    }
    // A stored follow record and WeChat data whose user backend answers that the user follows.
    void StoreFollowerData(const std::string& cmsExtra) {
        // Held in a member because the request is answered after this helper has returned; a local
        // server would be gone by then.
        http = std::make_unique<engine::testing::LoopbackServer>();
        http->server().Get("/user", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"openID":"o1","isFollowing":true,"initialFollowDate":"2026-12-01"})", "application/json");
        });
        http->Start();
        // `cmsExtra` lands directly before the closing brace, so it must be empty or start with a
        // comma, such as ,"gameParameters":"level=3".
        engine::PlayerPrefs::SetString(TBWeChatDataKeys::DataCache, R"({"userBackendURL":")" + http->Url("/user") + "\"" + cmsExtra + "}");
        // The stored record says false where the backend says true. That difference is what makes
        // the answer an update.
        engine::PlayerPrefs::SetString(TBWeChatDataKeys::UserDataCache, R"({"openID":"o1","isFollowing":false})");
    }
    // Finds the text by object name and path. A missing popup, child or component gives an empty
    // string, so a comparison fails with a readable message and no null pointer is followed.
    static std::string PopupMessage() {
        auto* popup = engine::GameObject::Find("TBWeChatCustomOneButtonPopup");
        auto* message = popup ? popup->transform()->Find("Panel/Message") : nullptr;
        auto* text = message ? message->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    std::unique_ptr<engine::testing::LoopbackServer> http;
};

// The backend's reward list picks the event and its game parameters become the payload. Each row
// runs the whole way from cached data through the HTTP answer to the delegates.
TEST_F(TBWeChatModuleTest, AnUpdatedFollowRecordRaisesTheRewardEventTheBackendsParametersAskFor) {
    struct Case {
        const char* name;
        std::string cms;
        std::vector<std::string> withRewards;
        std::vector<std::string> withoutRewards;
    };
    // With "gameReward" in the list and parameters present the reward event fires; with empty
    // parameters neither event does. A list without "gameReward", or no list, leads to the other
    // event. The last row expects "True " with its trailing blank because the payload is empty.
    const Case cases[] = {
        {"game rewards with parameters", R"(,"rewardParameters":["vip","gameReward"],"gameParameters":"level=3")", {"True level=3"}, {}},
        {"game rewards without parameters", R"(,"rewardParameters":["gameReward"],"gameParameters":"")", {}, {}},
        {"other rewards only", R"(,"rewardParameters":["vip"],"gameParameters":"level=3")", {}, {"True level=3"}},
        {"no reward list", "", {}, {"True "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row a fresh world. The test framework calls SetUp and TearDown once per test,
        // so tearing down first and setting up again keeps the pairs balanced, with the last SetUp
        // matched by the framework's own TearDown.
        TearDown();
        SetUp();
        StoreFollowerData(c.cms);
        std::vector<std::string> withRewards, withoutRewards;
        // These delegates are static, so they can be filled before a module exists; subscribing
        // ahead of Initialize makes sure that the answer cannot be missed.
        TBWeChat::OnUserAndGameDataUpdated().Add(
            [&](bool following, std::string parameters) { withRewards.push_back((following ? "True " : "False ") + parameters); });
        TBWeChat::OnUserDataUpdatedWithNoGameRewards().Add(
            [&](bool following, std::string parameters) { withoutRewards.push_back((following ? "True " : "False ") + parameters); });
        TBWeChat module;
        EXPECT_FALSE(module.IsWeChatSessionActive());
        module.Initialize();
        // The reply travels over a real loopback connection, so the wait is bounded by real time,
        // 10 seconds, and not by a number of simulated steps.
        ASSERT_TRUE(StepUntilRealTime([&] { return module.IsWeChatSessionActive(); }, 10.0)) << "the record's request answered";
        EXPECT_EQ(withRewards, c.withRewards);
        EXPECT_EQ(withoutRewards, c.withoutRewards);
        // The stored record holds no date, so this value can have come only from the backend's
        // answer.
        EXPECT_EQ(module.UserInitialFollowDate_UTC(), "2026-12-01");
    }
}

// Both texts must be present and not blank before the popup appears. A refused popup must leave
// the module off screen and publish no screen event, or other modules would be told of a screen
// that nothing occupies.
TEST_F(TBWeChatModuleTest, TheGameRewardPopupHoldsTheScreenUntilItClosesAndNeedsTheBackendsTexts) {
    std::vector<std::string> onScreen;
    TBBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Subscribe(
        engine::Delegate<void(std::string, bool)>([&](std::string key, bool on) { onScreen.push_back(key + (on ? " on" : " off")); }));
    TBWeChat before;
    before.AnimateInGameRewardsUnlockedPopup();
    EXPECT_EQ(TBWeChatCustomPopup::Current(), nullptr) << "not initialised";

    // Covers two ways for a text to be unusable: an OK label made up of blanks, and an info text
    // whose key is missing.
    for (const char* blank : {R"({"gameRewardPopupInfo":"奖励已解锁","gameRewardPopupOK":"  "})", R"({"gameRewardPopupOK":"知道了"})"}) {
        SCOPED_TRACE(blank);
        engine::PlayerPrefs::SetString(TBWeChatDataKeys::DataCache, blank);
        TBWeChat module;
        module.Initialize();
        module.AnimateInGameRewardsUnlockedPopup();
        EXPECT_EQ(TBWeChatCustomPopup::Current(), nullptr) << "a blank text shows nothing";
        EXPECT_FALSE(module.IsModuleOnScreen());
    }
    // One error from the module that was not initialised and one for each of the two blank rows, 1
    // + 2 = 3.
    EXPECT_EQ(log().Count(engine::LogType::Error, "No game reward popup texts"), 3);
    EXPECT_TRUE(onScreen.empty());

    engine::PlayerPrefs::SetString(TBWeChatDataKeys::DataCache,
                                   R"({"gameRewardPopupInfo":"关注成功！奖励已解锁。","gameRewardPopupOK":"知道了"})");
    TBWeChat module;
    module.Initialize();
    module.AnimateInGameRewardsUnlockedPopup();
    ASSERT_NE(TBWeChatCustomPopup::Current(), nullptr);
    EXPECT_EQ(PopupMessage(), "关注成功！奖励已解锁。");
    EXPECT_TRUE(module.IsModuleOnScreen());
    RunFor(0.7f);
    // Screen ownership ends with the press itself; no Step is needed before the off event is
    // expected.
    TBWeChatCustomPopup::Current()->OKButton()->Press();
    EXPECT_FALSE(module.IsModuleOnScreen());
    EXPECT_THAT(onScreen, ElementsAre("TBWeChat on", "TBWeChat off"));
}

// Tapping the popup leads to the subscription request through the parental lock. The runtime data
// can switch that lock off, except on a Huawei build, where it is shown regardless.
TEST_F(TBWeChatModuleTest, TappingTheFollowPopupShowsTheParentalLockAndAHuaweiBuildForcesIt) {
    // The platform name is compared as a whole: "Huawei" overrides the switch, while "HuaweiKe"
    // merely begins with it and follows the switch like "Xiaomi".
    const struct {
        const char* platform;
        bool lockSwitchedOff;
        bool lockShown;
    } cases[] = {
        {"Huawei", true, true},
        {"Huawei", false, true},
        {"HuaweiKe", true, false},
        {"Xiaomi", true, false},
        {"Xiaomi", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + (c.lockSwitchedOff ? ", lock switched off" : ", lock on"));
        TearDown();
        SetUp();
        StartFramework(c.platform, c.lockSwitchedOff);
        TBWeChat module;
        module.Initialize();
        // Invokes the delegate a tap would raise, so no popup has to be on screen.
        module.PopupManager()->OnPopupTapped.Invoke();
        EXPECT_EQ(TB::Base::TBParentsLockManager::IsActiveAndVisible(), c.lockShown);
        // Lock and request exclude each other at this point. For "Xiaomi" with the switch on, no
        // lock shows and the request is logged at once; with it off, the lock shows and the log
        // must still lack the line.
        EXPECT_EQ(log().Contains("One time subscription message!"), !c.lockShown) << "a lock switched off passes at once";
        TB::Base::TBParentsLockManager::ForceClose();
        Step();
        // Has effect in the rows where the lock was shown: closing it must not count as passing
        // it. In the other rows the line is in the log already, and lockShown being false keeps
        // the check quiet.
        EXPECT_FALSE(log().Contains("One time subscription message!") && c.lockShown) << "a closed lock requests nothing";
    }
}

TEST_F(TBWeChatModuleTest, TheModuleTakesNoScreenOnRequestAndLogsOnlyItsOwnGrants) {
    TBWeChat module;
    module.Initialize();
    EXPECT_FALSE(module.TryMoveModuleToBackground());
    EXPECT_FALSE(module.TryMoveModuleToScreen());
    EXPECT_FALSE(module.IsModuleInTheBackground());
    // Four events are published but just two log lines are expected, because grants and denials
    // keyed to another module are ignored.
    for (const char* key : {"TBMyCenter", "TBWeChat"}) {
        TBBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>().Publish(key);
        TBBaseEventAggregator::GetEvent<OnModuleScreenDeniedEvent>().Publish(key);
    }
    EXPECT_EQ(log().Count("Move Module To Background"), 1);
    EXPECT_EQ(log().Count("Move Module To Screen"), 1);
    EXPECT_EQ(log().Count("Module Granted"), 1);
    EXPECT_EQ(log().Count("Module Denied"), 1);
}

// The update alert is held back until a WeChat session is active. The same data is delivered three
// times, with one condition changed before each repeat, so the moment it is shown can be pinned
// down.
TEST_F(TBWeChatModuleTest, APendingUpdateAlertShowsOnlyDuringAWeChatSessionAndAResumeLooksBackAtWeChat) {
    StartFramework("Huawei", false);
    auto* updater = engine::GameObject::Create("TBUpdater")->AddComponent<TB::Updater::TBUpdater>();
    updater->Initialize();
    TBWeChat module;
    module.Initialize();
    ASSERT_NE(engine::GameObject::Find("TBWeChatRuntimeHelper"), nullptr);
    constexpr const char* Alert = R"({"core":{"title":"新版本","message":"更好","buttonOkay":"更新","appStoreUrl":"https://store.example/app"}})";

    updater->HandleOnReceiveData(Alert);
    TB::Base::TBBase::Instance()->OnUtilitiesAndModulesLaunched.Invoke();
    updater->HandleOnReceiveData(Alert);
    EXPECT_TRUE(updater->IsAlertPending()) << "no WeChat session yet";
    // A loaded popup image is enough to make the session active, as the assertion directly after
    // it confirms.
    module.DataManager()->OnPopupImageLoaded.Invoke("picture bytes");
    ASSERT_TRUE(module.IsWeChatSessionActive());
    updater->HandleOnReceiveData(Alert);
    EXPECT_FALSE(updater->IsAlertPending()) << "shown during the session";
    // A count of 1 also covers the two earlier deliveries: neither of them showed an alert.
    EXPECT_EQ(log().Count("Showing an alert."), 1);

    // The pause callback fires with true on leaving and false on coming back; just the return is
    // handled, since that is when an action done in WeChat can be picked up.
    runtime().SendApplicationPause(true);
    EXPECT_FALSE(log().Contains("HandleOnApplicationPause"));
    runtime().SendApplicationPause(false);
    EXPECT_EQ(log().Count("HandleOnApplicationPause"), 1);
    EXPECT_EQ(log().Count("Check action back from WeChat App!"), 1);
}

TEST_F(TBWeChatModuleTest, TheConsoleLogsTheLaunchDataAndShowsTheGameRewardPopup) {
    TBWeChatConsoleCommands::Register();
    // Registering again must be harmless; the last check looks for the warning that a duplicate
    // command name would log.
    TBWeChatConsoleCommands::Register();
    // True means that the command was found and run, not that a popup came up; the failure shows
    // only as an error in the log.
    EXPECT_TRUE(TB::Base::TBConsole::RunCommand("TBWeChat.AnimateInGameRewardsUnlockedPopup"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "The WeChat module is not initialized."));
    engine::PlayerPrefs::SetString(TBWeChatDataKeys::DataCache, R"({"gameRewardPopupInfo":"奖励已解锁","gameRewardPopupOK":"知道了"})");
    TBWeChat module;
    module.Initialize();
    EXPECT_TRUE(TB::Base::TBConsole::RunCommand("LogWechatLaunchAppData"));
    EXPECT_TRUE(log().Contains("Launch App Data is Null!"));
    EXPECT_FALSE(TBWeChat::HasNewWeChatLaunchAppData());
    App()->SetLaunchAppData("from-mini-program");
    EXPECT_TRUE(TBWeChat::HasNewWeChatLaunchAppData());
    EXPECT_TRUE(TB::Base::TBConsole::RunCommand("LogWechatLaunchAppData"));
    EXPECT_TRUE(log().Contains("Launch App Data:from-mini-program"));
    EXPECT_TRUE(TB::Base::TBConsole::RunCommand("TBWeChat.AnimateInGameRewardsUnlockedPopup"));
    EXPECT_EQ(PopupMessage(), "奖励已解锁");
    EXPECT_FALSE(log().Contains(engine::LogType::Warning, "is already registered")) << "registered once";
}

}  // namespace
