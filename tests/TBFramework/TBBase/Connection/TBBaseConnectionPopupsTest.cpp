/*
 * Checks which popups a failed fetch or a failed service brings up during start-up, and what the
 * player's answer does to the connection state. The tests start the app with settings that allow
 * or forbid offline play, wait for a popup, read its texts and tap its buttons or press the back
 * key. Popups are told apart by id, so a test notes the current id before an action that replaces
 * one popup with another. The recorded states stay empty until an answer or a success settles the
 * connection.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "../PopupTestSupport.h"
#include "ConnectionTestSupport.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionPopupHandler.h"
#include "TBFramework/TBBase/Connection/TBBaseDataFetchingConnectionInterface.h"
#include "TBFramework/TBBase/Facades/IStarterProxy.h"
#include "TBFramework/TBBase/LoadingPopup/TBLoadingPopup.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "engine/core/Application.h"
#include "engine/ui/Text.h"

namespace TB::Base {
namespace {

using testing::FakeConnectionInterface;
using namespace testing::popups;
using Utilities::TBLoadingPopup;
using ::testing::ElementsAre;

constexpr const char* Answer = R"({"code":0,"gameData":{"countryCode":"cn"}})";
// These are bare JSON members without enclosing braces. With canPlayOffline false, the try-again
// popup has no left button and a failed service cannot lead to PartiallyOnline.
constexpr const char* OnlyTryAgain = R"("canPlayOffline":false,"showConnectionScreen":true)";
constexpr const char* TryAgainOrOffline = R"("canPlayOffline":true,"showConnectionScreen":true)";

class FakeStarter : public IStarterProxy {
public:
    // The test registers the type and not an object, so this pointer, set by the constructor, is
    // how it reaches the newest instance.
    static inline FakeStarter* last = nullptr;
    engine::Event<> intro, release;
    FakeStarter() { last = this; }
    engine::Event<>& OnIntroComplete() override { return intro; }
    engine::Event<>& OnReleaseStart() override { return release; }
    void Initialize() override {}
    bool IsShowingIntro() override { return false; }
};

class TBBaseConnectionPopupsTest : public testing::ConnectionTest {
protected:
    // The event system and the popup prefabs must exist before a test calls StartApp, since the
    // popups are built and tapped during the start-up.
    void SetUp() override {
        ConnectionTest::SetUp();
        engine::ui::UIBuilder::EnsureEventSystem();
        TBFrameworkRegistry::RegisterPrefabs();
    }
    void UseUnreachableBackend() {
        UseBackend("http://127.0.0.1:" + std::to_string(testing::LoopbackRegionServer::ClosedPort()) + "/?");
    }
    // A popup other than `seen` is up and laid out.
    bool WaitForPopup(int64_t seen = -1) {
        // The popup manager may not exist until a popup is first asked for, hence the null check.
        // Passing the id of the popup just answered keeps that popup from being taken for its
        // successor; the default of -1 excludes none.
        const bool shown = WaitFor([&] {
            auto* manager = GenericPopup::TBGenericPopupManager::Current();
            return manager && PopupUI() && manager->CurrentGenericPopupId() != seen;
        });
        // One more frame lets the layout settle before texts, buttons and link boxes are used.
        Step();
        return shown;
    }
    static int64_t PopupId() { return GenericPopup::TBGenericPopupManager::Instance().CurrentGenericPopupId(); }
    static std::string Message() { return PopupUI()->messageText->text(); }
    static bool HasLeftButton() { return PopupUI()->leftButton->gameObject()->activeSelf(); }
    int PopupCount() const { return manager_()->DataFetchingConnectionInterface()->TryAgainPopupShowCount(); }
    static TBBaseConnectionManager* manager_() { return TBBaseConnectionManager::Current(); }
};

TEST_F(TBBaseConnectionPopupsTest, TryAgainFetchesAgainAndPlayOfflineGivesUp) {
    UseUnreachableBackend();
    StartApp(TryAgainOrOffline);
    EXPECT_TRUE(TBLoadingPopup::IsShowing());
    ASSERT_TRUE(WaitForPopup());
    EXPECT_EQ(Message(), "We encountered a problem connecting to our Tobrik servers. Try again?");
    EXPECT_EQ(PopupUI()->rightButtonText->text(), "Try Again");
    EXPECT_EQ(PopupUI()->leftButtonText->text(), "Play Offline");
    EXPECT_EQ(PopupUI()->watermarkText->text(), "") << "the fetch's code is for test mode only";
    EXPECT_EQ(PopupCount(), 1);
    EXPECT_EQ(Sent("ConnectionToTBBackendFailedPopup").size(), 1u);

    // The id is noted before the tap. Both popups come from the same kind of failure, so the id is
    // what proves that a second one was raised.
    const int64_t first = PopupId();
    TapRight(runtime());
    ASSERT_TRUE(WaitForPopup(first));
    EXPECT_EQ(PopupCount(), 2);
    EXPECT_EQ(Sent("ConnectionToTBBackendError").size(), 2u);
    // Trying again leaves the connection undecided, however often it fails; giving up with the
    // left button is what settles it as Offline.
    EXPECT_TRUE(states.empty());

    TapLeft(runtime());
    EXPECT_THAT(states, ElementsAre(TBBaseConnectionState::Offline));
    EXPECT_FALSE(GenericPopup::TBGenericPopupManager::IsShowing());
    EXPECT_FALSE(TBLoadingPopup::IsShowing());
    ASSERT_EQ(Sent("ConnectionOfflineModeSelected").size(), 1u);
    EXPECT_EQ(Param<std::string>(Sent("ConnectionOfflineModeSelected")[0], "Connection_Error"),
              "ConnectToTBBackendCanceledByUser");
    // The session event reports the total of popups shown, here the first one and the one after
    // the retry.
    EXPECT_EQ(Param<int>(Sent("ConnectionToTBBackendFailedPopupPerSession").at(0), "Connection_PopupCount"), 2);
    // No starter releases the start in this test, so the screen counts as not seen. The partially
    // online test invokes the release and gets the visible duration event instead.
    EXPECT_EQ(Sent("ConnectionScreenNotSeenEvent").size(), 1u);
    EXPECT_TRUE(log().Contains("Data Fetching Failed - ConnectToTBBackendCanceledByUser"));
}

TEST_F(TBBaseConnectionPopupsTest, WithoutOfflinePlayTheBackKeyLeadsToTheAppMustClosePopup) {
    UseUnreachableBackend();
    StartApp(OnlyTryAgain);
    ASSERT_TRUE(WaitForPopup());
    EXPECT_FALSE(HasLeftButton());
    const int64_t tryAgain = PopupId();
    // The back key cannot choose offline play here, as that is not allowed, so it leads on to a
    // second popup while the state stays Pending.
    PressBack(runtime());
    ASSERT_TRUE(WaitForPopup(tryAgain));
    EXPECT_EQ(Message(), "There was a problem connecting to the internet and the app will need to close. Please restart "
                         "the app to try again.");
    EXPECT_EQ(PopupUI()->rightButtonText->text(), "OK");
    EXPECT_EQ(manager_()->ConnectionState(), TBBaseConnectionState::Pending);
    EXPECT_TRUE(TBLoadingPopup::IsShowing());
    // Showing the popup does not quit the app by itself; the quit request comes with the tap on
    // OK.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    TapRight(runtime());
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_TRUE(states.empty());
}

TEST_F(TBBaseConnectionPopupsTest, AFailedServiceAsksThePartiallyOnlinePopupFirst) {
    // The registration has to precede StartApp, so that the start-up creates this fake and sets
    // the pointer used below.
    TBBaseReflectionHelper::Register<IStarterProxy, FakeStarter>("TBStarterProxy");
    server.AnswerHeld(Answer);
    StartApp(TryAgainOrOffline);
    FakeStarter::last->release.Invoke();  // the intro ends while the overlay is up: it is seen
    FakeConnectionInterface account;
    manager_()->RegisterConnectionInterface(&account);
    // The service fails while the fetch is still held. The popup is awaited after the release,
    // when the fetch has succeeded and the failed service is the only problem left.
    account.Fail("AccountServerDown");
    server.Release();
    ASSERT_TRUE(WaitForPopup());
    EXPECT_EQ(Message(), "There was a problem connecting to some online services, you can continue playing or restart "
                         "the app to try again.");
    EXPECT_TRUE(states.empty());
    // Accepting the popup is what settles the state; up to this tap the failure has not been
    // recorded as a state.
    TapRight(runtime());
    EXPECT_THAT(states, ElementsAre(TBBaseConnectionState::PartiallyOnline));
    EXPECT_EQ(Param<std::string>(Sent("ConnectionModuleFailedToLaunchOnline").at(0), "Connection_Error"),
              "AccountServerDown");
    EXPECT_EQ(Sent("ConnectionScreenVisibleDuration").size(), 1u);
    EXPECT_TRUE(Sent("ConnectionScreenNotSeenEvent").empty());
}

TEST_F(TBBaseConnectionPopupsTest, AFailedServiceWithoutOfflinePlayMustCloseTheApp) {
    // The set-up matches the partially online test except that offline play is forbidden, so the
    // same service failure ends in the must-close popup and the state stays Pending.
    server.AnswerHeld(Answer);
    StartApp(OnlyTryAgain);
    FakeConnectionInterface account;
    manager_()->RegisterConnectionInterface(&account);
    account.Fail("AccountServerDown");
    server.Release();
    ASSERT_TRUE(WaitForPopup());
    EXPECT_THAT(Message(), ::testing::StartsWith("There was a problem connecting to the internet and the app will need"));
    EXPECT_EQ(manager_()->ConnectionState(), TBBaseConnectionState::Pending);
}

TEST_F(TBBaseConnectionPopupsTest, AServiceThatComesOnlineTakesItsPopupsDown) {
    server.AnswerHeld(Answer);
    StartApp(TryAgainOrOffline);
    FakeConnectionInterface account;
    manager_()->RegisterConnectionInterface(&account);
    std::vector<bool> answers;
    TryAgainConnectionPopupConfig config;
    config.Message = "The account server is slow. Try again?";
    config.TryAgainCallback = [&](bool tryAgain) { answers.push_back(tryAgain); };
    // A service can raise a try-again popup of its own. The popup handler files its id under the
    // service's name, which lets it be found and closed when that service comes online.
    account.tryAgain.Invoke(&account, config);
    ASSERT_TRUE(WaitForPopup());
    EXPECT_EQ(Message(), "The account server is slow. Try again?");
    EXPECT_EQ(PopupUI()->leftButtonText->text(), "Cancel");  // no cancel text of its own
    EXPECT_EQ(manager_()->PopupHandler()->PopupIds("TBAccount").size(), 1u);

    account.GoOnline();
    EXPECT_FALSE(GenericPopup::TBGenericPopupManager::IsShowing());
    // Taking the popup down is not an answer from the player, so the callback is not called with
    // either value.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(manager_()->PopupHandler()->PopupIds("TBAccount").empty());
    ASSERT_EQ(Sent("TBAccount_ConnectionDuration").size(), 1u);
    server.Release();
    ASSERT_TRUE(WaitFor([&] { return !states.empty(); }));
    EXPECT_THAT(states, ElementsAre(TBBaseConnectionState::AllServicesOnline));
}

TEST_F(TBBaseConnectionPopupsTest, OnIosTheSecondPopupOffersTheSettingsApp) {
    // The platform is set before the start-up. The first popup has the same text as elsewhere, and
    // the link to the settings appears from the second one on.
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    UseUnreachableBackend();
    StartApp(TryAgainOrOffline);
    ASSERT_TRUE(WaitForPopup());
    EXPECT_EQ(Message(), "We encountered a problem connecting to our Tobrik servers. Try again?");
    const int64_t first = PopupId();
    TapRight(runtime());
    ASSERT_TRUE(WaitForPopup(first));
    EXPECT_THAT(Message(), ::testing::HasSubstr("<a href=opensettings>Settings app</a>"));
    auto* text = PopupUI()->messageText.get();
    ASSERT_EQ(text->hrefInfos().size(), 1u);
    // The tap goes to the centre of the link's first box, converted from the text's own
    // coordinates to the screen. This works only on text that has been laid out.
    TapAt(runtime(), ScreenPoint(text->rectTransform(), text->hrefInfos()[0].boxes.at(0).center()));
    EXPECT_TRUE(log().Contains("Open app settings"));
    EXPECT_THAT(engine::Application::OpenedURLs(), ElementsAre("app-settings:"));
    // Following the link does not count as an answer, so the popup stays up for the player's
    // return.
    EXPECT_TRUE(GenericPopup::TBGenericPopupManager::IsShowing());
}

}  // namespace
}  // namespace TB::Base
