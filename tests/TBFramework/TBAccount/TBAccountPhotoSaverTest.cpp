#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/TBAccountPhotoSaver.h"
#include "TBFramework/TBPermissions/TBPermissionHandler.h"
#include "android/Backends.h"
#include "android/PermissionHelperStandIn.h"
#include "android/gallery/FolderGallery.h"
#include "engine/core/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineTest.h"

namespace {

using android::PermissionHelperStandIn;
using android::FolderGallery;
using TB::Account::Utilities::PhotoSaving::TBAccountPhotoSaver;

class TBAccountPhotoSaverTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        // Reset here and not just by the member initialisers, because one test runs TearDown() and
        // SetUp() again on the same object. The handlers do not survive that, so the next Save()
        // has to subscribe anew.
        events.clear();
        subscribed = false;
        photo = (dataPath() / "photo.png").string();
        ASSERT_TRUE(engine::AtomicFile::Write(photo, "png-bytes"));
    }

    // The saver's events as they come, after the frames the native answers need.
    std::vector<std::string> Save(const std::string& path) {
        auto& saver = TBAccountPhotoSaver::Instance();
        // Without this check a second Save() in the same test would add the handlers again and
        // record its events twice.
        if (!subscribed) {
            subscribed = true;
            saver.OnAuthorized.Add(engine::Delegate<void()>([this] { events.push_back("authorized"); }));
            saver.OnDenied.Add(engine::Delegate<void()>([this] { events.push_back("denied"); }));
            saver.OnSavedPhotoSucceed.Add(engine::Delegate<void()>([this] { events.push_back("saved"); }));
            saver.OnSavedPhotoFailed.Add(engine::Delegate<void()>([this] { events.push_back("failed"); }));
        }
        saver.TrySavePhoto(path);
        Step();
        Step();
        // Returns everything heard since SetUp(), not just this call's events: two failing saves
        // in a row give "failed" twice.
        return events;
    }
    static std::shared_ptr<PermissionHelperStandIn> Permissions() { return PermissionHelperStandIn::Current(); }
    static std::shared_ptr<FolderGallery> Gallery() { return FolderGallery::Current(); }

    std::string photo;
    std::vector<std::string> events;
    bool subscribed = false;
};

TEST_F(TBAccountPhotoSaverTest, PermissionDecidesWhetherThePictureReachesTheGallery) {
    struct Case {
        const char* name;
        bool held;
        bool canRequest;
        bool grant;
        std::vector<std::string> events;
        size_t requests;
    };
    // "authorized" belongs to a grant by request, so the first row, where the permission is
    // already held, has "saved" alone. In the last row a request would be granted, but none may be
    // made: the result is "denied" with 0 requests.
    const std::vector<Case> cases = {
        {"held: saved at once", true, true, true, {"saved"}, 0},
        {"granted on request", false, true, true, {"authorized", "saved"}, 1},
        {"refused on request", false, true, false, {"denied"}, 1},
        {"no longer requestable", false, false, true, {"denied"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new fixture, so counts and copies start from zero. The calls stay
        // balanced: gtest ran SetUp() before the loop and runs TearDown() after it.
        TearDown();
        SetUp();
        Permissions()->SetPermissionHeld(TBAccountPhotoSaver::PermissionType, c.held);
        Permissions()->SetCanRequest(c.canRequest);
        Permissions()->SetGrantOnRequest(c.grant);
        EXPECT_EQ(Save(photo), c.events);
        EXPECT_EQ(Permissions()->Requests().size(), c.requests);
        // Derived from the expected events, so a row that ends in "denied" also demands an empty
        // gallery.
        const bool saved = c.events.back() == "saved";
        ASSERT_EQ(Gallery()->SavedFiles().size(), saved ? 1u : 0u);
        if (saved) {
            const auto copy = Gallery()->SavedFiles()[0];
            EXPECT_EQ(copy.parent_path(), FolderGallery::GalleryFolder());
            // The copy's name is not compared; folder, extension and bytes are what must hold.
            EXPECT_EQ(copy.extension(), ".png");
            std::string bytes;
            ASSERT_TRUE(engine::AtomicFile::Read(copy, bytes));
            EXPECT_EQ(bytes, "png-bytes");
        }
        EXPECT_FALSE(TBAccountPhotoSaver::Instance().IsSaving());
    }
}

TEST_F(TBAccountPhotoSaverTest, ASaveUnderWayIgnoresFurtherCallsUntilTheGalleryAnswers) {
    Permissions()->SetPermissionHeld(TBAccountPhotoSaver::PermissionType, true);
    // The gallery still copies the picture but keeps its answer back, so one file is there while
    // no event has been raised.
    Gallery()->HoldAnswers(true);
    EXPECT_TRUE(Save(photo).empty());
    EXPECT_TRUE(TBAccountPhotoSaver::Instance().IsSaving());
    // This call is dropped, not queued: one file exists now, and after the release a single
    // "saved" arrives.
    EXPECT_TRUE(Save(photo).empty());
    EXPECT_EQ(Gallery()->SavedFiles().size(), 1u);

    Gallery()->ReleaseAnswers();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"saved"}));
    EXPECT_FALSE(TBAccountPhotoSaver::Instance().IsSaving());
}

TEST_F(TBAccountPhotoSaverTest, AFailedCopyIsReportedAsFailed) {
    Permissions()->SetPermissionHeld(TBAccountPhotoSaver::PermissionType, true);
    Gallery()->FailNext();
    EXPECT_EQ(Save(photo), (std::vector<std::string>{"failed"}));
    // The first failure is forced and used up by that save. This second one comes from a source
    // file that does not exist, and both end in the same event.
    EXPECT_EQ(Save((dataPath() / "missing.png").string()), (std::vector<std::string>{"failed", "failed"}));
    EXPECT_TRUE(Gallery()->SavedFiles().empty());
    EXPECT_FALSE(std::filesystem::exists(FolderGallery::GalleryFolder() / "missing.png"));
}

TEST_F(TBAccountPhotoSaverTest, AnInstalledGalleryBackendGetsThePictureAndItsAnswerReachesTheSaver) {
    struct RecordingGallery : android::Gallery {
        std::vector<std::string> saves;
        Done pending;
        void SaveImage(const std::filesystem::path& source, const std::string& fileName, Done done) override {
            saves.push_back(source.filename().string() + " as " + fileName);
            // The answer is kept instead of given, so the test decides when it arrives and whether
            // it reports success.
            pending = std::move(done);
        }
    };
    auto backend = std::make_shared<RecordingGallery>();
    // Installed before the first save of this test, so the saver finds this gallery when it looks
    // for one.
    android::Backends::Install(backend);
    Permissions()->SetPermissionHeld(TBAccountPhotoSaver::PermissionType, true);
    EXPECT_TRUE(Save(photo).empty());
    ASSERT_EQ(backend->saves.size(), 1u);
    // Just the start is compared, because the name after " as " is chosen by the code being
    // tested.
    EXPECT_EQ(backend->saves[0].rfind("photo.png as ", 0), 0u) << backend->saves[0];
    EXPECT_EQ(Gallery(), nullptr) << "the Pictures folder is out of the way";

    // Calling the kept answer with false reports a failed copy, which must reach the listeners as
    // "failed".
    backend->pending(false);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"failed"}));
}

TEST_F(TBAccountPhotoSaverTest, WithoutAGalleryHelperEverySaveReportsFailureAtOnce) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Save(photo), (std::vector<std::string>{"failed"})) << "nothing reached a gallery";
    EXPECT_TRUE(log().Contains("Photo saving is not supported on current platform."));
    EXPECT_TRUE(Gallery()->SavedFiles().empty());
    EXPECT_FALSE(TBAccountPhotoSaver::Instance().IsSaving());
}

TEST_F(TBAccountPhotoSaverTest, AnotherCallersGrantOrRefusalSavesNothingAgain) {
    Permissions()->SetPermissionHeld(TBAccountPhotoSaver::PermissionType, false);
    Permissions()->SetGrantOnRequest(true);
    EXPECT_EQ(Save(photo), (std::vector<std::string>{"authorized", "saved"}));
    ASSERT_EQ(Gallery()->SavedFiles().size(), 1u);

    // Another screen asks for the same permission, is granted, then refused.
    for (const bool grant : {true, false}) {
        // The permission is taken back before both rounds, so there is something to ask for each
        // time.
        Permissions()->SetPermissionHeld(TBAccountPhotoSaver::PermissionType, false);
        Permissions()->SetGrantOnRequest(grant);
        TB::Permissions::TBPermissionHandler::RequestPermission(TBAccountPhotoSaver::PermissionType);
        Step();
        Step();
    }
    // A permission answer that no save is waiting for must raise nothing: neither "authorized" for
    // the other screen's grant nor "denied" for its refusal.
    EXPECT_EQ(events, (std::vector<std::string>{"authorized", "saved"}));
    EXPECT_EQ(Gallery()->SavedFiles().size(), 1u) << "the remembered path is not saved again";
}

}  // namespace
