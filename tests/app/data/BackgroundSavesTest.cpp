/*
 * Drives background file writes through their three users here: a child's save data, the list of
 * failed character uploads and the session log. The fixture turns the worker on, and the tests
 * then tell apart what the worker does alone, which is putting bytes in the file, and what waits
 * for the main thread, which is answering the caller. A check of the waiting state must therefore
 * stand before Flush, because Flush completes the writes and delivers their answers. The
 * locked-folder tests send the same calls into a folder that refuses writes, then unlock it and
 * save again to show that nothing was lost.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ProgressFixture.h"
#include "app/core/BackgroundFileWrites.h"
#include "app/core/QLLogger.h"
#include "app/data/FailedCharacterUploads.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/SaveDataManager.h"
#include "app/data/UserDataConverter.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "engine/core/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/testing/TmpfsMount.h"

using namespace TB::QL;
using namespace TB::QL::DataManagement;
using TB::QL::GameManagement::Service::UserDataConverter;
using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

namespace {

// True once `done` holds, checked by real time while the main thread does nothing else: what
// happens meanwhile is the worker's alone.
bool OnItsOwn(const std::function<bool()>& done) {
    // The 20 seconds are only a ceiling: a condition that comes true is noticed at the next poll,
    // about a millisecond later.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One last look after the deadline, so a condition met during the final sleep still counts.
    return done();
}

// A data folder that refuses writes: its permissions for a plain user, a read-only mount for
// root (whom permissions do not stop).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
        if (geteuid() == 0) {
            // Root gets a small mount of 256 * 1024 = 262144 bytes. A mount that fails leaves its
            // reason in _why, which LockedFolderTest turns into a skip.
            _disk.emplace(_folder, 256 * 1024);
            if (!_disk->Mounted()) _why = "a read-only folder for root needs a tmpfs mount: " + _disk->Error();
        } else {
            fs::create_directories(_folder);
        }
    }
    // The destructor body runs before the members go, so _disk still exists when it is made
    // writable again. A plain folder gets its owner permissions back, without which its contents
    // could not be deleted.
    ~ReadOnlyFolder() { Lock(false); }
    const std::string& Why() const { return _why; }
    // False means the mount is missing or did not change its mode. The permissions branch reports
    // failure by an exception instead, so it can return true. Read plus execute still lets files
    // be listed and opened, but none can be created, renamed or removed in the folder.
    bool Lock(bool readOnly) {
        if (_disk) return _disk->Mounted() && _disk->SetReadOnly(readOnly);
        fs::permissions(_folder, readOnly ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
        return true;
    }

private:
    fs::path _folder;
    // Filled for root only; Lock takes its presence as the sign to remount rather than change
    // permissions.
    std::optional<engine::testing::TmpfsMount> _disk;
    std::string _why;
};

class BackgroundSavesTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        NewChild();
        // This is a static switch that outlives the test object, so TearDown has to turn it off
        // again.
        BackgroundFileWrites::SetInBackground(true);
    }
    void TearDown() override {
        BackgroundFileWrites::SetInBackground(false);
        // LockedFolderTest points the data path at its own subfolder, so the path goes back to the
        // fixture's folder before the base teardown runs.
        engine::Application::SetPersistentDataPath(dataPath().string());
        ProgressFixture::TearDown();
    }

    // An empty id gives SaveData.json, the file from before accounts, while "1001" gives
    // SaveData1001.json.
    fs::path SaveFile(const std::string& kidId) const { return dataPath() / ("SaveData" + kidId + ".json"); }
    fs::path ListFile(const std::string& kidId) const { return dataPath() / ("FailedCharacterUploads" + kidId + ".json"); }
    fs::path LogFile() const { return dataPath() / QLLogger::CachedLogFileName; }

    // The live data as the child's save, handed to the disk; the answer lands in `saved`.
    void SaveChild(const std::string& kidId, std::optional<bool>& saved) {
        auto data = UserDataConverter().CreateDataFromRuntimeData(kidId);
        ASSERT_TRUE(data);
        // The callback keeps a reference to `saved`, so the caller's variable must live until the
        // answer has come. Its three states are empty for no answer yet, false for a failed write
        // and true for a written one.
        SaveDataManager::Save(*data, [&saved](bool written) { saved = written; });
    }
    static void Learn(int characterId) { RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(characterId); }
    // The fragment is left open after the proficiency so that it matches whatever fields follow.
    // The comma after the id keeps 1 from matching 10 or 12.
    static std::string Learnt(int characterId) { return "{\"characterID\":" + std::to_string(characterId) + ",\"proficiency\":500"; }
    // The file may not exist yet while a test polls for it, so that is checked before reading.
    static bool Holds(const fs::path& file, const std::string& text) {
        return fs::exists(file) && ReadFile(file).find(text) != std::string::npos;
    }
};

// The data folder is one that refuses writes once locked.
class LockedFolderTest : public BackgroundSavesTest {
protected:
    void SetUp() override {
        BackgroundSavesTest::SetUp();
        folder = dataPath() / "locked";
        locked.emplace(folder);
        // The skip returns from SetUp before the data path is moved, and TearDown still runs
        // afterwards.
        if (!locked->Why().empty()) GTEST_SKIP() << locked->Why();
        engine::Application::SetPersistentDataPath(folder.string());
    }
    void TearDown() override {
        // Destroying the holder unlocks the folder, which has to happen before the base teardown
        // deals with the data folder around it.
        locked.reset();
        BackgroundSavesTest::TearDown();
    }

    fs::path folder;
    std::optional<ReadOnlyFolder> locked;
};

TEST_F(BackgroundSavesTest, AChildsSaveIsWrittenByTheWorkerReadBackAtOnceAndAnsweredOnTheMainThread) {
    Learn(4);
    std::optional<bool> saved;
    SaveChild("1001", saved);

    // A load before the disk has it reads what is on its way.
    std::optional<SaveData> loaded;
    ASSERT_TRUE(SaveDataManager::Load("1001", loaded));
    int index = -1;
    EXPECT_TRUE(loaded->CharactersData->FindCharacterData(4, index));
    // Character 4 would also be found in a file the worker had already finished, so this log line
    // is what shows where the load took its data from.
    EXPECT_TRUE(log().Contains("the data this run is writing is read instead of the file"));

    ASSERT_TRUE(OnItsOwn([&] { return Holds(SaveFile("1001"), Learnt(4)); }));
    // This tests an optional, so it passes while no answer has arrived; an answer of false would
    // make it fail.
    EXPECT_FALSE(saved) << "answered on the main thread only";
    BackgroundFileWrites::Flush();
    EXPECT_EQ(saved, true);
    EXPECT_EQ(BackgroundFileWrites::Unanswered(), 0);
    EXPECT_EQ(SaveDataManager::LastSaveError("1001"), "");
}

TEST_F(BackgroundSavesTest, QuickSavesOfAChildLeaveTheNewestAndAnswerEveryOne) {
    Learn(1);
    auto first = UserDataConverter().CreateDataFromRuntimeData("1001");
    ASSERT_TRUE(first);
    // Without a callback the save is synchronous and returns its result. It puts a generation with
    // only character 1 on the disk, which the last good copy is compared with below.
    ASSERT_TRUE(SaveDataManager::Save(*first));  // waits for its write
    ASSERT_TRUE(Holds(SaveFile("1001"), Learnt(1)));
    // Sized once up front: the callbacks hold references to the elements, so the vector must not
    // grow while answers are due.
    std::vector<std::optional<bool>> saved(6);
    for (int i = 0; i < 6; ++i) {
        // The rounds learn characters 2 to 7 on top of 1, so each save contains the ones before it
        // and only the sixth contains 7.
        Learn(2 + i);
        SaveChild("1001", saved[i]);
    }
    BackgroundFileWrites::Flush();
    for (const auto& one : saved) EXPECT_EQ(one, true);
    EXPECT_TRUE(Holds(SaveFile("1001"), Learnt(7)));
    // The last good copy is a generation the disk had, never the newest.
    const std::string lastGood = ReadFile(engine::AtomicFile::LastGoodPath(SaveFile("1001")));
    // Character 1 is in each generation, so it is found whichever older one was kept. Character 7
    // is only in the newest, so its absence shows that the copy is an earlier one.
    EXPECT_THAT(lastGood, HasSubstr(Learnt(1)));
    EXPECT_THAT(lastGood, Not(HasSubstr(Learnt(7))));

    // What is on the disk now is known: the same data again costs no write.
    const auto changed = fs::last_write_time(SaveFile("1001"));
    std::optional<bool> again;
    SaveChild("1001", again);
    // No Flush stands between the call and this check, so the callback must already have run
    // inside SaveChild.
    EXPECT_EQ(again, true) << "answered at once";
    EXPECT_EQ(fs::last_write_time(SaveFile("1001")), changed);
}

TEST_F(LockedFolderTest, AFailedSaveIsReportedOnTheMainThreadAndItsDataKeptForTheNextSave) {
    ASSERT_TRUE(locked->Lock(true));
    log().Clear();

    Learn(3);
    std::optional<bool> saved;
    SaveChild("1001", saved);
    // The write cannot succeed, yet `saved` is still empty here: a failure waits for the main
    // thread just as a success does.
    EXPECT_FALSE(saved);
    BackgroundFileWrites::Flush();
    EXPECT_EQ(saved, false);
    const std::string file = (folder / "SaveData1001.json").string();
    EXPECT_THAT(SaveDataManager::LastSaveError("1001"), HasSubstr(file));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Problem during saving, current process not saved.\n")) << log().Dump();

    // The data lives on in memory, and the next save that can writes it.
    std::optional<SaveData> loaded;
    ASSERT_TRUE(SaveDataManager::Load("1001", loaded));
    EXPECT_TRUE(log().Contains("the data this run could not save yet is read instead of the file"));
    ASSERT_TRUE(locked->Lock(false));
    std::optional<bool> later;
    // Nothing was learnt since the failed save, so the same data is handed over again. It must
    // still be written: the shortcut for unchanged data may only count what really reached the
    // disk.
    SaveChild("1001", later);
    BackgroundFileWrites::Flush();
    EXPECT_EQ(later, true);
    EXPECT_TRUE(Holds(file, Learnt(3)));
    // A successful save also clears the error kept for that child.
    EXPECT_EQ(SaveDataManager::LastSaveError("1001"), "");
}

TEST_F(BackgroundSavesTest, TheFileOfBeforeAccountsMovesToAChildOnlyOnceItsWriteHasEnded) {
    Learn(5);
    std::optional<bool> saved;
    SaveChild("", saved);
    // The file of installations from before accounts moves to the child once its write has ended.
    SaveDataManager::TryChangeSaveData("", "1001");
    // There was no Flush yet, so the move itself waited for the write and had it answered. Moving
    // earlier would let the worker create the old file again afterwards.
    EXPECT_EQ(saved, true);
    BackgroundFileWrites::Flush();
    EXPECT_FALSE(fs::exists(SaveFile("")));
    EXPECT_TRUE(Holds(SaveFile("1001"), Learnt(5)));
}

TEST_F(BackgroundSavesTest, AFailedUploadsListIsWrittenByTheWorkerAndReadBackAtOnce) {
    FailedCharacterUploads::Remember("1001", {3, 4});
    EXPECT_EQ(FailedCharacterUploads::Get("1001"), (std::vector<int>{3, 4}));
    ASSERT_TRUE(OnItsOwn([&] { return Holds(ListFile("1001"), "[3,4]"); }));
    // The bytes are on the disk, but the write counts as unanswered until the main thread takes
    // its result.
    EXPECT_EQ(BackgroundFileWrites::Unanswered(), 1) << "answered on the main thread only";
    BackgroundFileWrites::Flush();
    EXPECT_EQ(BackgroundFileWrites::Unanswered(), 0);

    // Quick changes leave the newest list, and emptied it is no file, also after a write.
    FailedCharacterUploads::Forget("1001", {3});
    FailedCharacterUploads::Remember("1001", {5});
    FailedCharacterUploads::Forget("1001", {4});
    // The list goes from 3,4 to 4, then to 4,5 and ends as 5, and Get follows these changes before
    // the disk does.
    EXPECT_EQ(FailedCharacterUploads::Get("1001"), (std::vector<int>{5}));
    BackgroundFileWrites::Flush();
    EXPECT_EQ(ReadFile(ListFile("1001")), R"({"characterIDs":[5]})");
    FailedCharacterUploads::Remember("1001", {6});
    // This empties the list 5,6 while its write may still be under way. The removal has to take
    // effect after that write, or a stale file would be left behind.
    FailedCharacterUploads::Forget("1001", {5, 6});
    EXPECT_EQ(FailedCharacterUploads::Get("1001"), std::vector<int>{}) << "a removal on its way reads as no list";
    BackgroundFileWrites::Flush();
    EXPECT_FALSE(fs::exists(ListFile("1001")));
}

TEST_F(LockedFolderTest, AFailedUploadsListThatCannotBeWrittenIsReportedAndKeepsItsOldKey) {
    const std::string key = std::string(FailedCharacterUploads::KeyPrefix) + "1001";
    QLPlayerPrefsHelper::SetString(key, "7,8");
    ASSERT_TRUE(locked->Lock(true));
    log().Clear();

    // Get finds the ids under the old preferences key and itself starts the write that moves them
    // to a file, so no separate save call is needed.
    EXPECT_EQ(FailedCharacterUploads::Get("1001"), (std::vector<int>{7, 8}));
    BackgroundFileWrites::Flush();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Problem during saving, current process not saved.\n")) << log().Dump();
    EXPECT_TRUE(QLPlayerPrefsHelper::HasKey(key)) << "the ids stay where they were until a file holds them";

    ASSERT_TRUE(locked->Lock(false));
    // The second Get starts the move again. The key goes only after the file has been written and
    // the answer delivered.
    EXPECT_EQ(FailedCharacterUploads::Get("1001"), (std::vector<int>{7, 8}));
    BackgroundFileWrites::Flush();
    EXPECT_FALSE(QLPlayerPrefsHelper::HasKey(key));
    EXPECT_EQ(ReadFile(folder / "FailedCharacterUploads1001.json"), R"({"characterIDs":[7,8]})");
}

TEST_F(BackgroundSavesTest, TheSessionLogIsWrittenByTheWorkerTheNewestSaveLast) {
    QLLogger::Log("Test", "first line", QLLogger::Type::CachedLog);
    QLLogger::SaveCachedLog();
    ASSERT_TRUE(OnItsOwn([&] { return Holds(LogFile(), "first line"); }));
    EXPECT_EQ(BackgroundFileWrites::Unanswered(), 1) << "answered on the main thread only";

    for (int i = 0; i < 5; ++i) {
        QLLogger::Log("Test", "line " + std::to_string(i), QLLogger::Type::CachedLog);
        QLLogger::SaveCachedLog();
    }
    BackgroundFileWrites::Flush();
    EXPECT_EQ(BackgroundFileWrites::Unanswered(), 0);
    const std::string saved = ReadFile(LogFile());
    EXPECT_THAT(saved, HasSubstr("first line"));
    EXPECT_THAT(saved, HasSubstr("line 4"));
    // The whole text is compared, so an older save landing last or a line written twice would fail
    // here.
    EXPECT_EQ(saved, QLLogger::CachedLogForReport());
}

TEST_F(LockedFolderTest, ASessionLogThatCannotBeWrittenIsReportedOnTheMainThread) {
    ASSERT_TRUE(locked->Lock(true));
    log().Clear();

    QLLogger::SaveCachedLog();
    // The failure is not logged at the time of the call; the message appears once Flush delivers
    // the answer.
    EXPECT_FALSE(log().Contains("the session log was not saved: "));
    BackgroundFileWrites::Flush();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "the session log was not saved: AtomicFile: cannot write '" +
                                                           (folder / "CachedLog.txt").string() + "'"))
        << log().Dump();

    // Its lines are kept, so the next save that can write the file has them.
    ASSERT_TRUE(locked->Lock(false));
    QLLogger::SaveCachedLog();
    BackgroundFileWrites::Flush();
    // The error about the failed save is itself a line of the session log, so finding it in the
    // file shows that the log went on collecting after the failure.
    EXPECT_THAT(ReadFile(folder / "CachedLog.txt"), HasSubstr("the session log was not saved: "));
}

}  // namespace
