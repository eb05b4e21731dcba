/*
 * Opens the popups that guide a user to log in, bind WeChat, follow the official account or refer
 * friends, and checks what each answers and logs. Open() shows a popup and stores its confirm
 * value in answers, so an empty list means the popup has not closed with an answer yet. Buttons
 * are pressed directly and time is stepped, while simulated services stand in for the account
 * server, WeChat and the photo gallery. The fixtures build on each other: popups alone, then the
 * account module, then the parental gate or a signed-in account with WeChat.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/core/RunModes.h"
#include "TBFramework/TBAccount/SignInSupport.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBAccountPhotoSaver.h"
#include "TBFramework/TBAccount/TBBaseAccountProxy.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/ParentsLock/ParentsLockTestSupport.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBWeChat/TBWeChat.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "android/PermissionHelperStandIn.h"
#include "android/gallery/FolderGallery.h"
#include "app/shell/Popup/MessageConfirmNegativePopup.h"
#include "app/shell/Popup/MessageConfirmNormalPopup.h"
#include "app/shell/Popup/MessageConfirmPositivePopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/core/QLLogger.h"
#include "app/shell/GameManager.h"
#include "app/shell/WechatHelper.h"
#include "app/shell/ScreenCover.h"
#include "app/shell/ShellUtilityTemplates.h"
#include "app/hub/QLReferralManager.h"
#include "app/shell/UserGuide/AfterShareReferralPopup.h"
#include "app/shell/UserGuide/BindWeChatReminderPopup.h"
#include "app/shell/UserGuide/FollowOfficialWeChatAccountPopup.h"
#include "app/shell/UserGuide/LoginReminderPopup.h"
#include "app/shell/UserGuide/ReferralPopup.h"
#include "app/shell/UserGuide/UserGuideTemplates.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/AtomicFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/engine/ui/UITest.h"
#include "sdk/wechat/SimulatedWeChat.h"

namespace TB::QL::Core::UserGuide {
namespace {

using Common::Popup::QLPopupManager;

// Registers the popup templates before a test opens one, and collects the answers of all popups in
// one list.
class UserGuideTest : public engine::ui::test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Common::Popup::QLPopupTemplates::Register();
        UserGuideTemplates::Register();
        // Analytics events reach the log in test mode.
        Base::TBBaseTestMode::Instance()->SetEnabled(true);
        QLLogger::Initialize();
        // A scene started on its own sends no product events; these come as from the loader.
        RunModes::EditorDirectRunMode = false;
        // A small picture with one opaque black pixel takes the place of the QR code. The file
        // test looks for that pixel again after the picture has been written and decoded.
        auto code = std::make_shared<engine::Texture2D>(8, 8);
        code->SetPixel(1, 1, engine::Color32(0, 0, 0, 255));
        engine::TextureCache::Register(UserGuideTemplates::OfficialAccountQRCodeSprite, code);
    }

    // Shows a popup of type T and waits a second, long enough for it to finish coming in, since a
    // tap before that is not answered. Returns null when no such popup is up, which the tests
    // check before using it.
    template <class T>
    T* Open(std::any param = {}) {
        QLPopupManager::ShowPopup<T>(std::move(param),
                                     std::function<void(bool)>([this](bool confirm) { answers.push_back(confirm); }));
        RunFor(1.0f);
        return QLPopupManager::GetPopup<T>();
    }
    // The message popup of type T on screen: its main message, after tapping its button.
    template <class T>
    std::string AnswerMessage() {
        auto* message = QLPopupManager::GetPopup<T>();
        // With no such popup on screen the caller gets a text that matches no expected message, so
        // its comparison fails without a null access.
        if (!message) return "(none)";
        // The text is copied before the press, because the popup closes during the following
        // second.
        const std::string text = message->_mainMessage->text();
        message->confirmButton->Press();
        RunFor(1.0f);
        return text;
    }
    static std::string ReadFile(const std::string& path) {
        std::string bytes;
        engine::AtomicFile::Read(path, bytes);
        return bytes;
    }

    // One entry per answer, in order, over the whole test. The size matters as much as the values:
    // a second entry would mean that a popup answered twice.
    std::vector<bool> answers;
};

TEST_F(UserGuideTest, TheQRCodeFileIsWrittenOnceAndKeptForLaterOpenings) {
    auto* popup = Open<FollowOfficialWeChatAccountPopup>();
    ASSERT_NE(popup, nullptr);
    const std::string path = FollowOfficialWeChatAccountPopup::PhotoPath();
    EXPECT_EQ(path, engine::Application::persistentDataPath() + "/AccountBindingSucceedQRCode.png");
    engine::Texture2D written;
    const std::string bytes = ReadFile(path);
    // Decoding the bytes shows that the file is a complete picture and not just present. The span
    // only points into bytes, which has to stay alive during the call.
    ASSERT_TRUE(written.LoadImage(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())));
    EXPECT_EQ(written.width(), 8);
    EXPECT_EQ(written.GetPixel(1, 1).a, 255);

    // The window's own close control answers false at once.
    popup->_closeButton->Press();
    RunFor(0.5f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(QLPopupManager::IsShowing());

    // The file is replaced with text that no picture export would produce. If a second opening
    // wrote the code again, the text would be gone.
    ASSERT_TRUE(engine::AtomicFile::Write(path, "kept"));
    ASSERT_NE(Open<FollowOfficialWeChatAccountPopup>(), nullptr);
    EXPECT_EQ(ReadFile(path), "kept");
}

TEST_F(UserGuideTest, SavingTheQRCodeAnswersThroughAMessageOnceItIsConfirmed) {
    using Gallery = android::FolderGallery;
    struct Case {
        const char* name;
        bool grant;
        bool failCopy;
        bool saved;
    };
    // The three cases cover the two ways saving can fail, before the copy when permission is
    // refused and in the copy itself; the user sees the same message for both.
    for (const auto& c : std::vector<Case>{{"saved", true, false, true},
                                           {"permission refused", false, false, false},
                                           {"copy failed", true, true, false}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh engine by tearing down and setting up by hand. The framework's
        // own SetUp before the loop and TearDown after it keep the calls paired.
        TearDown();
        SetUp();
        // The fixture object itself lives on through the loop, so answers from the previous case
        // have to be cleared by hand.
        answers.clear();
        // The platform is chosen after SetUp and before the popup opens, so that saving takes the
        // Android path with its permission request.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        android::PermissionHelperStandIn::Current()->SetGrantOnRequest(c.grant);
        if (c.failCopy) Gallery::Current()->FailNext();
        WeChat::TBWeChat weChat;
        weChat.Initialize();

        auto* popup = Open<FollowOfficialWeChatAccountPopup>();
        ASSERT_NE(popup, nullptr);
        popup->saveButton->Press();
        RunFor(1.0f);
        EXPECT_TRUE(answers.empty());  // not before the message is answered
        // WeChat is opened only after a successful save, and before the message is answered:
        // without the picture there would be nothing to scan there.
        EXPECT_EQ(sdk::wechat::SimulatedWeChat::Current()->WeChatAppOpenedCount(), c.saved ? 1 : 0);
        if (c.saved) {
            EXPECT_EQ(AnswerMessage<Common::Popup::MessageConfirmPositivePopup>(), "已保存二维码。");
            ASSERT_EQ(Gallery::Current()->SavedFiles().size(), 1u);
            // The gallery copy must match the popup's own file byte for byte, so saving passes the
            // file on and does not encode it again.
            EXPECT_EQ(ReadFile(Gallery::Current()->SavedFiles()[0].string()),
                      ReadFile(FollowOfficialWeChatAccountPopup::PhotoPath()));
        } else {
            EXPECT_EQ(AnswerMessage<Common::Popup::MessageConfirmNegativePopup>(),
                      FollowOfficialWeChatAccountPopup::SaveFailedMessage);
            EXPECT_TRUE(Gallery::Current()->SavedFiles().empty());
        }
        // The popup's answer tells whether the picture was saved, although in both cases the user
        // confirmed a message.
        EXPECT_EQ(answers, std::vector<bool>{c.saved});
        EXPECT_FALSE(QLPopupManager::IsShowing());
    }
}

TEST_F(UserGuideTest, ReferralPopupsAnswerTrueOnlyOnceTheReferralPageReportsBack) {
    // Offline, the page's place is taken by a notice: closing it is the page's report.
    auto* referral = Open<ReferralPopup>(std::string("MessageCenter"));
    ASSERT_NE(referral, nullptr);
    EXPECT_EQ(referral->AccessPoint(), "MessageCenter");
    EXPECT_TRUE(log().Contains("LogEvent Referral_Popup_show { popup_from : MessageCenter"));
    referral->confirmButton->Press();
    RunFor(1.0f);
    EXPECT_TRUE(log().Contains("LogEvent Referral_Popup_join { popup_from : MessageCenter"));
    // Joining is not yet an answer: the popup waits for the page, here the offline notice, to
    // close.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(AnswerMessage<Common::Popup::MessageConfirmNegativePopup>(), "网络离线");
    EXPECT_EQ(answers, std::vector<bool>{true});

    auto* afterShare = Open<AfterShareReferralPopup>(std::string("ShareLesson"));
    ASSERT_NE(afterShare, nullptr);
    EXPECT_TRUE(log().Contains("LogEvent ReferralreturnPopuop_Show {"));
    afterShare->confirmButton->Press();
    RunFor(1.0f);
    EXPECT_TRUE(log().Contains("LogEvent ReferralreturnPopuop_Click {  } "));
    EXPECT_EQ(AnswerMessage<Common::Popup::MessageConfirmNegativePopup>(), "网络离线");
    // The first true is from the referral popup before; the second one belongs to this popup.
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

TEST_F(UserGuideTest, ReferralPopupsCancelOnceWithTheirCloseReports) {
    auto* referral = Open<ReferralPopup>(std::string("MessageCenter"));
    ASSERT_NE(referral, nullptr);
    referral->cancelButton->Press();
    // The second tap comes in the same frame as the first. It must add neither a second answer nor
    // a second close event.
    referral->cancelButton->Press();
    RunFor(1.0f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(log().Count("LogEvent Referral_Popup_close { popup_from : MessageCenter"), 1);

    auto* afterShare = Open<AfterShareReferralPopup>(std::string("ShareLesson"));
    ASSERT_NE(afterShare, nullptr);
    afterShare->cancelButton->Press();
    // The button is locked within the press itself, before a frame runs, which is what stops a
    // double tap.
    EXPECT_FALSE(afterShare->cancelButton->interactable());
    RunFor(1.0f);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // The click event belongs to joining; a cancel here reports nothing under that name.
    EXPECT_FALSE(log().Contains("ReferralreturnPopuop_Click"));
}

TEST_F(UserGuideTest, ACancelWhileThePopupStillComesInLeavesItsCloseControlWorking) {
    // Shown directly and not through Open(), whose one-second wait would let the popup finish
    // coming in.
    QLPopupManager::ShowPopup<AfterShareReferralPopup>(
        std::string("ShareLesson"), std::function<void(bool)>([this](bool confirm) { answers.push_back(confirm); }));
    RunFor(0.1f);  // still growing in: nobody to answer yet
    auto* popup = QLPopupManager::GetPopup<AfterShareReferralPopup>();
    ASSERT_NE(popup, nullptr);
    popup->cancelButton->Press();
    RunFor(1.0f);
    // The early tap is dropped, not kept for later. The button must not lock on it either, or the
    // second tap below could not close the popup.
    EXPECT_TRUE(answers.empty());
    popup->cancelButton->Press();
    RunFor(1.0f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(QLPopupManager::IsShowing());
}

TEST_F(UserGuideTest, TheReferralManagerOpensThePopupsForItsAccessPointAndCallsBackWhenTheyClose) {
    int closed = 0;
    // The manager's callback takes no value: it reports that the popup closed, and a cancel counts
    // as well.
    QLReferralManager::ShowAfterShareReferralPopup("ShareLesson", [&] { ++closed; });
    RunFor(1.0f);
    auto* popup = QLPopupManager::GetPopup<AfterShareReferralPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->AccessPoint(), "ShareLesson");
    popup->cancelButton->Press();
    RunFor(1.0f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(QLPopupManager::IsShowing());
}

// Adds a ready account module and a service that holds a test account, but leaves the user signed
// out until a test calls SignIn().
class LoginReminderTest : public UserGuideTest {
protected:
    void SetUp() override {
        UserGuideTest::SetUp();
        Account::TBAccount::CreateInstance().Initialize();
        // The account module goes online once its texts are loaded.
        ASSERT_TRUE(StepUntilRealTime([] { return TB::Account::TBAccount::IsUIReady(); }));
        // The proxy is registered by name before the proxy manager initialises, so the type is
        // already known by then.
        Base::TBBaseReflectionHelper::Register<Base::ITBBaseAccountProxy, Account::TBBaseAccountProxy>("TBBaseAccountProxy");
        Base::TBBaseAccountProxyManager::Instance().Initialize();
    }
    static Account::testing::TestAccount Reminded() { return {"reminded-user", "token", {1001}}; }
    void SignIn() {
        // The service gets the record before the sign-in, so a fetch made during it finds the
        // account.
        service.Hold(Reminded());
        Account::testing::SignIn(Reminded());
    }
    Account::testing::AccountRecordService service;
};

TEST_F(LoginReminderTest, ClosesOnlyOnceAUserIsLoggedIn) {
    auto* popup = Open<LoginReminderPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(log().Contains("LogEvent LogInReminder {"));

    popup->confirmButton->Press();  // the login ends without a user
    RunFor(1.0f);
    // A login that ends without a user keeps the reminder open and its button usable, with no
    // answer and no end event, so the user can try again.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(QLPopupManager::IsPopupOnScreen<LoginReminderPopup>());
    EXPECT_FALSE(log().Contains("LogInReminder_End"));

    SignIn();
    popup->confirmButton->Press();
    RunFor(1.0f);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(QLPopupManager::IsPopupOnScreen<LoginReminderPopup>());
    // The earlier attempt left no trace: just the login that succeeded is reported.
    EXPECT_EQ(log().Count("LogEvent LogInReminder_End { ButtonName : LogIn"), 1);
}

TEST_F(LoginReminderTest, CancelClosesAndReportsTheCloseButtonOnce) {
    auto* popup = Open<LoginReminderPopup>();
    ASSERT_NE(popup, nullptr);
    popup->cancelButton->Press();
    popup->cancelButton->Press();
    RunFor(1.0f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(log().Count("LogEvent LogInReminder_End { ButtonName : Close"), 1);
}

// The login behind the framework's gate, in a build whose account module opens no screens.
class LoginReminderBehindTheGateTest : public LoginReminderTest {
protected:
    // The resource and the prefabs are in place before the framework instance is asked for. The
    // privacy step is switched off, so the parental gate is the one thing between the button and
    // the login.
    void SetUp() override {
        LoginReminderTest::SetUp();
        WriteResource("TBBaseRuntimeData.json", R"({"baseInformationData":{"killPrivacyPolicy":true}})");
        Base::TBFrameworkRegistry::RegisterPrefabs();
        Base::TBBase::Instance();
    }
};

TEST_F(LoginReminderBehindTheGateTest, ClosesAndAnswersOnceTheGateIsPassedAndStaysWhenItIsRefused) {
    auto* popup = Open<LoginReminderPopup>();
    ASSERT_NE(popup, nullptr);
    popup->confirmButton->Press();
    RunFor(0.5f);
    ASSERT_TRUE(Base::TBParentsLockManager::IsActiveAndVisible());
    Base::TBParentsLockManager::ForceClose();
    RunFor(1.0f);
    // Refusing the gate equals not answering: the popup stays, and the next press opens a gate
    // again.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(QLPopupManager::IsPopupOnScreen<LoginReminderPopup>()) << "a refused gate leaves the reminder up";

    popup->confirmButton->Press();
    ASSERT_TRUE(parents_lock_test::PassGateOnScreen(runtime()));
    RunFor(1.0f);
    // Past the gate this build has no login screen to show, so the popup closes, answers false and
    // reports the Close button, as for a user who declined.
    EXPECT_EQ(answers, std::vector<bool>{false}) << "nobody logged in on the way";
    EXPECT_FALSE(QLPopupManager::IsPopupOnScreen<LoginReminderPopup>());
    EXPECT_EQ(log().Count("LogEvent LogInReminder_End { ButtonName : Close"), 1);
}

// A signed-in account whose parental lock is switched off, with the WeChat module.
class BindWeChatReminderTest : public LoginReminderTest {
protected:
    void SetUp() override {
        LoginReminderTest::SetUp();
        // With the parental lock off, the bind button leads straight to the binding, so these
        // tests need no gate to pass.
        WriteResource("TBBaseRuntimeData.json", R"({"baseInformationData":{"killPrivacyPolicy":true,"killParentsLock":true}})");
        Base::TBFrameworkRegistry::RegisterPrefabs();
        ShellUtilityTemplates::Register();
        Base::TBBase::Instance();
        weChat.Initialize();
        SignIn();
        // Announces that binding is available for WeChat. It is published after the module has
        // initialised and the user has signed in, as the last step of the setup.
        Base::EventAggregator::TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnAccountBindingEnabled>().Publish(
            "WeChat", {});
    }
    // The two sizes lie far apart in shape: 2400 / 1080 is about 2.2, and 1600 / 1200 about 1.3.
    // The popup picks its layout from this, so call it before opening the popup.
    static void SetScreen(bool longScreen) {
        if (longScreen) {
            engine::Screen::SetResolution(2400, 1080);
        } else {
            engine::Screen::SetResolution(1600, 1200);
        }
    }
    // The service's record of the account, bound to WeChat.
    void SetBinding(bool following) {
        auto account = Reminded();
        account.bound.push_back(Account::testing::WeChatBinding(following));
        // The record goes to the service and also to the app as a refresh answer, so that a later
        // fetch does not bring back the unbound state.
        service.Hold(account);
        Account::testing::AnswerRefresh(account);
    }
    // The page that shows, by its index in the template.
    static int ShownPage(const BindWeChatReminderPopup& popup) {
        // Stays -1 when no page is active. With several active it would return the last one.
        int shown = -1;
        for (size_t i = 0; i < popup.pages.size(); ++i)
            if (popup.pages[i]->activeSelf()) shown = static_cast<int>(i);
        return shown;
    }
    // Plays the end of a binding as the app sees it. On success the service must hold the bound
    // record before the event goes out, because the app fetches the user again and reports success
    // only then. A failure leaves the record as it was.
    void CompleteBinding(bool success) {
        if (success) {  // the service's record once the binding is made there
            auto account = Reminded();
            account.bound.push_back(Account::testing::WeChatBinding());
            service.Hold(account);
        }
        Base::EventAggregator::TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnAccountBindingComplete>().Publish(
            "WeChat", success, "");
        // A success is reported once the user record has been fetched again.
        if (success) ASSERT_TRUE(StepUntilRealTime([] { return QL::GameManager::WechatUtility().IsUserBindToWeChat(); }));
        Step(2);
    }

    WeChat::TBWeChat weChat;
};

TEST_F(BindWeChatReminderTest, TheLayoutFollowsTheBindingStateAndALongScreenNeverShowsTheQRCode) {
    struct Case {
        const char* name;
        bool bound;
        bool following;
        bool longScreen;
        const char* layout;
        int page;
    };
    // On a normal screen a bound account gets the QR page whether it follows or not. On a long
    // screen the button page is used in both states, so there the layout alone does not tell
    // whether the account is bound.
    const std::vector<Case> cases = {
        {"not bound", false, false, false, "Button", 0},
        {"bound, not following", true, false, false, "QR", 1},
        {"bound and following", true, true, false, "QR", 1},
        {"long screen, bound", true, false, true, "Button", 0},
        {"long screen, not bound", false, false, true, "Button", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Screen and binding are set after the fresh setup and before the popup opens, since the
        // popup chooses its page while opening.
        SetScreen(c.longScreen);
        if (c.bound) SetBinding(c.following);
        auto* popup = Open<BindWeChatReminderPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->LayoutType(), c.layout);
        EXPECT_EQ(ShownPage(*popup), c.page);
        ASSERT_NE(popup->ActiveButton(), nullptr);
        // The reported status is about the binding alone: a bound account that does not follow
        // still counts as yes.
        EXPECT_TRUE(log().Contains(std::string("LogEvent BindingReminder_Report { LayOutType : ") + c.layout +
                                   " , WechatBindStatus : " + (c.bound ? "yes" : "no") + " } "));
    }
}

TEST_F(BindWeChatReminderTest, BindingLeadsToTheQRCodeAndFollowingClosesWithTheWeChatButton) {
    SetScreen(false);
    auto* popup = Open<BindWeChatReminderPopup>();
    ASSERT_NE(popup, nullptr);
    popup->ActiveButton()->Press();
    EXPECT_TRUE(ScreenCover::IsShowing());  // the binding runs
    CompleteBinding(true);
    RunFor(1.0f);
    // The service already holds the binding, but the page changes only after the success message
    // has had its time.
    EXPECT_EQ(popup->LayoutType(), "Button");  // the message first
    RunFor(BindWeChatReminderPopup::MessageSeconds + 1.0f);
    EXPECT_EQ(popup->LayoutType(), "QR");
    EXPECT_EQ(ShownPage(*popup), 1);
    EXPECT_TRUE(answers.empty());

    SetBinding(true);  // followed on the phone; the page's button now closes
    // The page still has the state from before the follow. The first press fetches it anew, and
    // the second finds the account following and closes.
    popup->ActiveButton()->Press();  // re-reads the state
    popup->ActiveButton()->Press();
    RunFor(1.0f);
    // Following was done on the phone, so the page's button acts as a plain close and the popup
    // answers false.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(log().Count("LogEvent BindingReminder_Report_Close { ButtonName : Close , LayOutType : QR , WechatBindStatus : yes"), 1);
}

TEST_F(BindWeChatReminderTest, AFailedBindingKeepsThePopupAndALateResultChangesNothing) {
    SetScreen(false);
    auto* popup = Open<BindWeChatReminderPopup>();
    ASSERT_NE(popup, nullptr);
    popup->ActiveButton()->Press();
    CompleteBinding(false);
    RunFor(1.0f);
    // After a failure the popup stays on its page under the message, and it is still there once
    // the message has gone.
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_TRUE(ScreenCover::IsShowing());  // the failure message over the popup
    RunFor(BindWeChatReminderPopup::MessageSeconds + 1.0f);
    EXPECT_TRUE(QLPopupManager::IsPopupOnScreen<BindWeChatReminderPopup>());

    popup->ActiveButton()->Press();  // again, and the popup is closed before WeChat answers
    popup->cancelButton->Press();
    // The close is reported within the press, with the state of that moment: the button page and
    // no binding.
    EXPECT_EQ(log().Count("LogEvent BindingReminder_Report_Close { ButtonName : Close , LayOutType : Button , WechatBindStatus : no"), 1);
    // The result now arrives for a popup that has already been cancelled. It must not put up the
    // success message, change the answer or report a second close.
    CompleteBinding(true);  // while the popup is still leaving
    EXPECT_FALSE(ScreenCover::IsShowing());
    // Waiting out the full message time makes sure that no delayed step of the late result still
    // follows.
    RunFor(BindWeChatReminderPopup::MessageSeconds + 1.0f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(log().Count("LogEvent BindingReminder_Report_Close {"), 1);
}

TEST_F(BindWeChatReminderTest, OnALongScreenFollowingOpensTheOfficialAccountAndClosesWithTrue) {
    SetScreen(true);
    // Bound but not yet following: on a long screen the button then opens the official account
    // instead of starting a binding.
    SetBinding(false);
    auto* popup = Open<BindWeChatReminderPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->LayoutType(), "Button");
    popup->ActiveButton()->Press();
    RunFor(1.0f);
    // Leaving for the official account is enough for a true answer; the popup does not wait for
    // the service to record the follow.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(log().Contains("LogEvent BindingReminder_Report_Close { ButtonName : WeChat , LayOutType : Button , WechatBindStatus : yes"));
}

}  // namespace
}  // namespace TB::QL::Core::UserGuide
