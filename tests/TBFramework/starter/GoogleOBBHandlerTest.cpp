/*
 * Tests how the expansion file is obtained on Android: the storage permission comes first, then
 * the download activity, then a look for the file when the app regains focus. The fixture plays
 * the system through a fake permission helper, headless dialogs and a folder-backed downloader,
 * and the tests raise the permission events and focus changes by hand. The last tests cover the
 * loader scene off Android, and the parsing and texts of the native dialog.
 */
#include "TBFramework/starter/OBB/GoogleOBBHandler.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "android/dialogs/HeadlessNativeDialogs.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineTest.h"

namespace TB::Starter2::Core {
namespace {

using AndroidNative::TBAndroidNativePopUp;
using AndroidNative::TBAndroidNativePopUpLocalisation;

// The permission bridge as the system answers it: held or not, askable or not; requests counted.
struct FakePermissions : Permissions::ITBPermissionHelper {
    bool held = false;
    bool askable = true;
    int requests = 0;
    int settingsOpened = 0;
    void ShowAppSettings() override { ++settingsOpened; }
    bool HasPermission(const Permissions::TBPermissionData&) override { return held; }
    // Counts the request and answers nothing; a test gives the answer later by invoking OnDenied
    // or OnAuthorized.
    void RequestPermission(const Permissions::TBPermissionData&) override { ++requests; }
    bool CanRequestPermission(const Permissions::TBPermissionData&) override { return askable; }
};

class GoogleOBBHandlerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        auto owned = std::make_unique<FakePermissions>();
        // The handler takes ownership of the helper below, so this raw pointer is kept for the
        // tests and is valid as long as the handler keeps that helper.
        permissions = owned.get();
        handler = engine::GameObject::Create("OBBloader")->AddComponent<GoogleOBBHandler>();
        handler->SetPermissionHelper(std::move(owned));
        handler->OnDownloadComplete.Add([this] { ++completions; });
    }

    void Start() { handler->Initialize("secret-credential", "com.tobrik.quillora", 7); }
    // The cast is unchecked and relies on the current downloader being the folder-backed one.
    FolderOBBDownloader& Downloader() { return static_cast<FolderOBBDownloader&>(IOBBDownloader::Current()); }
    static android::HeadlessNativeDialogs& Dialogs() { return *android::HeadlessNativeDialogs::Current(); }
    // A failed ASSERT leaves this helper and not the calling test. The step after the answer lets
    // the dialog's object be destroyed before a test looks for it.
    void Answer(const char* result) {
        ASSERT_TRUE(Dialogs().Answer(result));
        Step();
    }
    // Regained focus is the signal on which the handler looks again, after the download activity
    // as after the settings page.
    void ReturnToTheApp() { runtime().SendApplicationFocus(true); }

    FakePermissions* permissions = nullptr;
    GoogleOBBHandler* handler = nullptr;
    int completions = 0;
};

TEST_F(GoogleOBBHandlerTest, WithThePermissionTheMissingFileIsFetchedAndFoundOnReturn) {
    permissions->held = true;
    Start();
    EXPECT_EQ(Downloader().Fetches(), 1) << "the store's download activity starts";
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Dialogs().Dialogs().empty());
    // The fetch alone completes nothing. Completion is reported when the app is back and the file
    // is found, and no second fetch starts.
    ReturnToTheApp();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Downloader().Fetches(), 1);
    EXPECT_FALSE(log().Contains("secret-credential"));
    // The path inside the archive follows "!/" in the jar address, with the archive's own path
    // before it.
    EXPECT_EQ(GoogleOBBHandler::GetFilePathInOBB("a/b.txt"), "jar:file://" + *Downloader().GetMainOBBPath() + "!/a/b.txt");
}

TEST_F(GoogleOBBHandlerTest, ADenialAsksAgainOnYesWhileTheSystemStillAsks) {
    Start();
    EXPECT_EQ(permissions->requests, 1);
    // The denial opens a dialog instead of giving up, and "yes" leads to a second request because
    // askable is still true.
    permissions->OnDenied.Invoke("WRITE_EXTERNAL_STORAGE");
    ASSERT_EQ(Dialogs().OpenCount(), 1);
    EXPECT_EQ(Dialogs().Dialogs()[0].yesText, handler->PopUp().Yes);
    Answer("yes");
    EXPECT_EQ(permissions->requests, 2) << "the system can still ask";
    EXPECT_EQ(engine::GameObject::Find(TBAndroidNativePopUp::ObjectName), nullptr) << "each dialog's object goes with its answer";
    permissions->OnAuthorized.Invoke("WRITE_EXTERNAL_STORAGE");
    EXPECT_TRUE(handler->IsExternalStorageAllowed());
    EXPECT_EQ(Downloader().Fetches(), 1);

    // The handler has dropped its subscriptions after the authorisation, so a late denial opens no
    // dialog.
    permissions->OnDenied.Invoke("WRITE_EXTERNAL_STORAGE");
    EXPECT_EQ(Dialogs().OpenCount(), 0) << "answered once, the handler listens no more";
}

TEST_F(GoogleOBBHandlerTest, AStoragePermissionOffForGoodGoesThroughTheSettingsPage) {
    // When the system will not ask, a request would be pointless, so the handler goes to the
    // dialog that sends the user to the settings page.
    permissions->askable = false;
    Start();
    ASSERT_EQ(Dialogs().OpenCount(), 1) << "the manual-enable dialog at once";
    Answer("yes");
    EXPECT_EQ(permissions->settingsOpened, 1);
    EXPECT_TRUE(handler->IsWaitingForUserToManuallyEnablePermission());
    // held is still false on return, so the waiting state ends and the dialog opens again; "no"
    // then asks the application to quit.
    ReturnToTheApp();
    EXPECT_FALSE(handler->IsWaitingForUserToManuallyEnablePermission());
    ASSERT_EQ(Dialogs().OpenCount(), 1) << "still refused: the dialog again";
    Answer("no");
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

// Off Android the loader scene goes straight on to the scene after it.
TEST_F(GoogleOBBHandlerTest, TheLoaderSceneHandsOverToTheNextSceneOffAndroid) {
    // Overrides the Android platform chosen in SetUp. The fixture's own handler stays idle, as
    // Start is not called here.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    bool started = false;
    engine::SceneManager::Register("OBBloader", [](engine::Scene) {});
    engine::SceneManager::Register("TBStarter", [&](engine::Scene) { started = true; });
    // The loader is given no scene name, so the order set here decides that TBStarter follows.
    engine::SceneManager::SetBuildOrder({"OBBloader", "TBStarter"});
    engine::SceneManager::LoadScene("OBBloader");
    Step();
    engine::GameObject::Create("Loader")->AddComponent<OBBDownloadManager>();
    ASSERT_TRUE(RunUntil([&] { return started; }, 1.0f));
    EXPECT_TRUE(Dialogs().Dialogs().empty()) << "no permission is asked about";
}

TEST_F(GoogleOBBHandlerTest, TheDialogsAnswerAndTextsAreRead) {
    // The whole text has to be a number that fits a short: "0x" fails on its trailing letter and
    // 40000 exceeds 32767. Such input gives no value, not 0, which is a real button.
    const std::pair<const char*, std::optional<short>> answers[] = {
        {"0", 0}, {"1", 1}, {"-3", -3}, {"", std::nullopt}, {"yes", std::nullopt}, {"0x", std::nullopt}, {"40000", std::nullopt},
    };
    for (const auto& [text, value] : answers) EXPECT_EQ(TBAndroidNativePopUp::ParseButtonIndex(text), value) << text;

    auto* popup = engine::GameObject::Create(TBAndroidNativePopUp::ObjectName)->AddComponent<TBAndroidNativePopUp>();
    std::vector<int> responses;
    popup->_onPopupComplete.Add([&](int response) { responses.push_back(response); });
    // 0 is passed on as 0 and 2 becomes 1. The unreadable text also becomes 1 and leaves a line in
    // the log.
    for (const char* text : {"0", "2", "garbled"}) popup->OnDialogPopUpCallBack(text);
    EXPECT_EQ(responses, (std::vector<int>{0, 1, 1})) << "an unreadable answer agrees to nothing";
    EXPECT_TRUE(log().Contains("is no button number"));

    using Base::TBBaseLanguage;
    // Norwegian shows the English heading, while simplified Chinese below has button texts of its
    // own.
    EXPECT_EQ(TBAndroidNativePopUpLocalisation::GetPopUpLocalisation(TBBaseLanguage::Norwegian).heading, "Why we need this permission");
    const auto chinese = TBAndroidNativePopUpLocalisation::GetPopUpLocalisation(TBBaseLanguage::ChineseSimplified);
    EXPECT_EQ(chinese.ok, "决定");
    EXPECT_EQ(chinese.cancel, "取消");
}

}  // namespace
}  // namespace TB::Starter2::Core
