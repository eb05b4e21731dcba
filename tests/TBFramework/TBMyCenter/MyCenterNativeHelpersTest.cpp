/*
 * Drives the photo saver and the app launcher on several platforms and checks which outcome event
 * each one raises. On Android a call goes to a simulated native helper, whose answer comes back to
 * a callback object belonging to that one saver or launcher, and the tests step frames before they
 * look for it. On other platforms the classes decide the outcome without that helper. Both events
 * go into one list, so an extra answer fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/TBMyCenter/RuntimeUtils/TBMyCenterUtils_AppLauncher.h"
#include "TBFramework/TBMyCenter/RuntimeUtils/TBMyCenterUtils_PhotoSaver.h"
#include "android/PermissionHelperStandIn.h"
#include "android/TBMyCenterAppLauncherHelperAndroidStandIn.h"
#include "android/gallery/FolderGallery.h"
#include "engine/core/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineTest.h"

namespace {

using TB::MyCenter::RuntimeUtils::AppLauncher::TBMyCenterUtils_AppLauncher;
using TB::MyCenter::RuntimeUtils::PhotoSaving::TBMyCenterUtils_PhotoSaver;

class MyCenterNativeHelpersTest : public engine::testing::EngineTest {
protected:
    // Android is the starting point; the tests for other platforms switch before they create their
    // saver or launcher.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    }
    // A launcher's or saver's outcome events, into `events`.
    void Record(engine::Event<>& success, engine::Event<>& failure) {
        // Both delegates write to the fixture's list, so a test that records several objects has
        // to clear it in between.
        success.Add(engine::Delegate<void()>([this] { events.push_back("success"); }));
        failure.Add(engine::Delegate<void()>([this] { events.push_back("failure"); }));
    }
    std::vector<std::string> events;
};

TEST_F(MyCenterNativeHelpersTest, TheCentersSaverPutsThePictureInTheGalleryAndEachHelperAnswersOnItsOwnObject) {
    const auto photo = (dataPath() / "QRCode.png").string();
    ASSERT_TRUE(engine::AtomicFile::Write(photo, "qr-bytes"));
    // With the permission already held, the save can go ahead without asking the user.
    android::PermissionHelperStandIn::Current()->SetPermissionHeld(TBMyCenterUtils_PhotoSaver::PermissionType, true);
    TBMyCenterUtils_PhotoSaver saver;
    TBMyCenterUtils_PhotoSaver other;
    TBMyCenterUtils_AppLauncher launcher;
    // The names share a prefix but must differ in the rest; with equal names an answer could land
    // on another helper's object.
    EXPECT_EQ(saver.CallbackObjectName().rfind("TBMyCenterUtils_GenericNativeCallbackHandler_", 0), 0u) << saver.CallbackObjectName();
    EXPECT_NE(saver.CallbackObjectName(), other.CallbackObjectName());
    EXPECT_NE(saver.CallbackObjectName(), launcher.CallbackObjectName());

    Record(saver.OnSavedPhotoSucceed, saver.OnSavedPhotoFailed);
    saver.TrySavePhoto(photo);
    Step();
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"success"});
    ASSERT_EQ(android::FolderGallery::Current()->SavedFiles().size(), 1u);
    const auto name = android::FolderGallery::Current()->SavedFiles()[0].filename().string();
    // The 14 digits and the four characters of .png make 18, so the name QRCode is not carried
    // over.
    EXPECT_EQ(name.size(), 18u) << "14 digits and .png: " << name;
    EXPECT_TRUE(name.ends_with(".png"));
}

TEST_F(MyCenterNativeHelpersTest, WithoutANativeHelperASaveReportsFailure) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    TBMyCenterUtils_PhotoSaver saver;
    Record(saver.OnSavedPhotoSucceed, saver.OnSavedPhotoFailed);
    // No frame is stepped before the check: the failure is raised before the call returns, so
    // listeners must be attached beforehand.
    saver.TrySavePhoto((dataPath() / "QRCode.png").string());
    EXPECT_EQ(events, std::vector<std::string>{"failure"}) << "nothing reached a gallery";
    EXPECT_TRUE(log().Contains("Photo saving is not supported on current platform."));
}

TEST_F(MyCenterNativeHelpersTest, TheLauncherOpensAnInstalledAppAndSaysWhenItCannot) {
    struct Case {
        const char* name;
        engine::RuntimePlatform platform;
        const char* package;
        std::vector<std::string> events;
    };
    // The last row expects no event at all: on that platform the launcher raises neither success
    // nor failure.
    const std::vector<Case> cases = {
        {"installed", engine::RuntimePlatform::Android, "com.tencent.mm", {"success"}},
        {"not installed", engine::RuntimePlatform::Android, "com.missing", {"failure"}},
        {"editor", engine::RuntimePlatform::LinuxEditor, "com.tencent.mm", {"success"}},
        {"another platform", engine::RuntimePlatform::LinuxPlayer, "com.tencent.mm", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        engine::Application::SetPlatform(c.platform);
        TBMyCenterUtils_AppLauncher launcher;
        Record(launcher.OnLaunchAppSuccess, launcher.OnLaunchAppFailed);
        launcher.LaunchApp(c.package);
        Step();
        Step();
        EXPECT_EQ(events, c.events);
    }
    // Two rows report success but the package is listed once, because the editor succeeds without
    // calling the Android helper.
    EXPECT_EQ(android::TBMyCenterAppLauncherHelperAndroidStandIn::Current()->Launched(), std::vector<std::string>{"com.tencent.mm"});
}

}  // namespace
