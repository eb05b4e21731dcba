/*
 * Drives the app group manager through whole launches against a JSON list in a folder that several
 * apps share. A launch sets the identifier, the platform and the shared folder path, then calls
 * Initialize, which loads the list, drops entries whose folder is missing and adds the running
 * app. Restart stands for a new process, so what carries over from one launch to the next has to
 * come from the files. Results are read from three places: the manager's list, the log and what is
 * left in the shared folder.
 */
#include "TBFramework/TBBase/AppGroup/TBBaseAppGroupManager.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UnreadableFiles.h"

using engine::Application;
using engine::RuntimePlatform;
using TB::Base::TBBaseAppGroupManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class TBBaseAppGroupManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetIdentifier("com.tobrik.quillora");
        // The shared folder and the other app's folder are siblings of this app's data path, so
        // neither lies inside the app's own data. The other app's folder has to exist, since an
        // entry with a missing folder is dropped.
        shared = dataPath().parent_path() / "group";
        std::filesystem::create_directories(shared);
        otherApp = dataPath().parent_path() / "other-app";
        std::filesystem::create_directories(otherApp);
    }
    TBBaseAppGroupManager& Manager() { return TBBaseAppGroupManager::Instance(); }
    std::filesystem::path File() const { return shared / "TBGamesGroupData.json"; }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the manager is started.
    void WriteFile(const std::string& text) { std::ofstream(File()) << text; }
    std::string ReadFile() const {
        std::string text;
        engine::AtomicFile::Read(File(), text);
        return text;
    }
    // Platform and path are set before Initialize, because the list is loaded during that call.
    // SetUp runs once per test, so a test that calls Restart sets the identifier again before
    // coming here.
    void StartOnIOS() {
        Application::SetPlatform(RuntimePlatform::IPhonePlayer);
        Manager().SetSharedFolderPath(shared.string());
        Manager().Initialize();
    }
    std::filesystem::path shared;
    std::filesystem::path otherApp;
};

TEST_F(TBBaseAppGroupManagerTest, OffIOSNothingIsReadWrittenOrLogged) {
    for (auto platform : {RuntimePlatform::Android, RuntimePlatform::LinuxPlayer}) {
        Application::SetPlatform(platform);
        Manager().SetSharedFolderPath(shared.string());
        Manager().Initialize();
        EXPECT_TRUE(Manager().GetInstalledAppsList().empty());
    }
    // Checked before the editor case below, which does log a line and would spoil the empty-log
    // check.
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_TRUE(log().Lines().empty());

    Application::SetPlatform(RuntimePlatform::LinuxEditor);
    Manager().Initialize();
    EXPECT_TRUE(Manager().GetInstalledAppsList().empty());
    EXPECT_TRUE(log().Contains("<color=orange>TBBaseAppGroupManager</color>: Shared folder path is null. App is not "
                               "part of the group: group.com.tobrik.games"));
}

TEST_F(TBBaseAppGroupManagerTest, TheAppJoinsOnceAndAppsWhoseFolderIsGoneLeave) {
    // The first entry names a folder that does not exist, the second the one made in SetUp. The
    // expected list therefore keeps com.tobrik.other and puts the running app after it.
    WriteFile(R"({"appDatas":[{"bundleID":"com.tobrik.gone","dataPath":"/no/such/folder"},)"
              R"({"bundleID":"com.tobrik.other","dataPath":")" + otherApp.string() + R"("}]})");
    StartOnIOS();
    EXPECT_THAT(Manager().GetInstalledAppsList(), ElementsAre("com.tobrik.other", "com.tobrik.quillora"));
    EXPECT_TRUE(log().Contains("Removed com.tobrik.gone from TBGamesGroupData.json"));
    EXPECT_TRUE(log().Contains("Added App Data for com.tobrik.quillora into App Group Data."));
    EXPECT_TRUE(log().Contains("Apps in App Group:\n1. com.tobrik.other\n2. com.tobrik.quillora\n"));
    const std::string written = ReadFile();
    EXPECT_THAT(written, HasSubstr("\n"));  // indented
    EXPECT_THAT(written, Not(HasSubstr("com.tobrik.gone")));

    Restart();
    // Without clearing, the first launch's "Added App Data" line would still be there and the
    // negative check below would fail.
    log().Clear();
    Application::SetIdentifier("com.tobrik.quillora");
    StartOnIOS();
    EXPECT_THAT(Manager().GetInstalledAppsList(), ElementsAre("com.tobrik.other", "com.tobrik.quillora"));
    EXPECT_FALSE(log().Contains("Added App Data"));
    EXPECT_TRUE(log().Contains("Loading App Groups Data: "));
}

TEST_F(TBBaseAppGroupManagerTest, WithoutAFileAListIsStartedAndAnUnreadableOneIsKeptAside) {
    StartOnIOS();
    EXPECT_TRUE(log().Contains("App Groups Data was null, creating new data."));
    EXPECT_THAT(Manager().GetInstalledAppsList(), ElementsAre("com.tobrik.quillora"));

    // Replaces the good list saved by the first launch, so the next start meets text that does not
    // parse. It must still end with a list holding the app itself.
    WriteFile("{not json");
    Restart();
    Application::SetIdentifier("com.tobrik.quillora");
    StartOnIOS();
    EXPECT_TRUE(log().Contains("<color=red>TBBaseAppGroupManager</color>: There was a problem loading App Groups Data: "));
    EXPECT_THAT(Manager().GetInstalledAppsList(), ElementsAre("com.tobrik.quillora"));
    std::string kept;
    ASSERT_TRUE(engine::AtomicFile::Read(shared / "TBGamesGroupData.json.unreadable", kept));
    EXPECT_EQ(kept, "{not json");

    // A second unreadable list is kept beside the first, never over it.
    WriteFile("{second");
    Restart();
    Application::SetIdentifier("com.tobrik.quillora");
    StartOnIOS();
    ASSERT_TRUE(engine::AtomicFile::Read(shared / "TBGamesGroupData.json.unreadable", kept));
    EXPECT_EQ(kept, "{not json");
    ASSERT_TRUE(engine::AtomicFile::Read(shared / "TBGamesGroupData.json.unreadable.1", kept));
    EXPECT_EQ(kept, "{second");
    EXPECT_THAT(Manager().GetInstalledAppsList(), ElementsAre("com.tobrik.quillora"));
}

// What stands there is the group's, not this app's: it is neither moved nor replaced, and a FIFO
// is refused at once instead of holding up the start.
TEST_F(TBBaseAppGroupManagerTest, AListThatCannotBeReadIsNotReplaced) {
    // Creating a child folder turns the list's own path into a non-empty directory. The child also
    // serves as the proof that nothing was moved or replaced.
    std::filesystem::create_directories(File() / "inside");  // not a file: it cannot be read
    StartOnIOS();
    EXPECT_TRUE(log().Contains("<color=red>TBBaseAppGroupManager</color>: There was a problem loading App Groups Data: "));
    EXPECT_FALSE(log().Contains("Failed to save"));
    EXPECT_TRUE(std::filesystem::exists(File() / "inside"));
    // The app still lists itself in memory, though nothing could be loaded and no save was tried.
    EXPECT_THAT(Manager().GetInstalledAppsList(), ElementsAre("com.tobrik.quillora"));

    // The directory has to go first, with its content, because the FIFO takes the same name.
    std::filesystem::remove_all(File());
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here. A
    // manager that simply opened the path would hang the test instead of logging the refusal.
    ASSERT_TRUE(engine::testing::MakeFifo(File()));
    Restart();
    Application::SetIdentifier("com.tobrik.quillora");
    StartOnIOS();
    EXPECT_TRUE(log().Contains("There was a problem loading App Groups Data: AtomicFile: cannot read '" +
                               File().string() + "': it is a FIFO, not a regular file"));
    EXPECT_TRUE(std::filesystem::is_fifo(File()));
    EXPECT_THAT(Manager().GetInstalledAppsList(), ElementsAre("com.tobrik.quillora"));
}

}  // namespace
