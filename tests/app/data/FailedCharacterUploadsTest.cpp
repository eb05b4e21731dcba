/*
 * Checks how ids of characters whose upload failed are kept in one JSON file per child, and what
 * happens to that file when it is damaged, unreadable, moved or deleted. The tests put files or
 * old preference keys in place, call Remember, Get, Forget or Move, and then compare the list, the
 * bytes on disk and the log. Ids left under an old preference key are taken into the file on first
 * use. Content that cannot be used is set aside under a ".corrupt" name, but a file that is merely
 * closed to the reader must stay where it is.
 */
#include "app/data/FailedCharacterUploads.h"
#include "app/data/SaveDataManager.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/UnreadableFiles.h"

namespace TB::QL {
namespace {

namespace fs = std::filesystem;
using DataManagement::FailedCharacterUploads;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds the expected file path and the old preference key independently for a child id, so tests
// can plant or inspect either store without going through the class under test.
class FailedCharacterUploadsTest : public ProgressFixture {
protected:
    fs::path ListFile(const std::string& kidId) const { return dataPath() / ("FailedCharacterUploads" + kidId + ".json"); }
    static std::string OldKey(const std::string& kidId) { return FailedCharacterUploads::KeyPrefix + kidId; }
};

TEST_F(FailedCharacterUploadsTest, EachChildsListIsAFileOfItsOwnBesideTheSave) {
    // The repeated 7 and the ids 0 and -3 are dropped before writing, so the file holds just 7 and
    // 8 in the order given.
    FailedCharacterUploads::Remember("1001", {7, 8, 7, 0, -3});
    FailedCharacterUploads::Remember("1002", {9});
    EXPECT_EQ(ReadFile(ListFile("1001")), R"({"characterIDs":[7,8]})");
    EXPECT_EQ(FailedCharacterUploads::GetDataPath("1001"), ListFile("1001").string());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(OldKey("1001")));

    FailedCharacterUploads::Forget("1001", {7});
    EXPECT_THAT(FailedCharacterUploads::Get("1001"), ElementsAre(8));
    FailedCharacterUploads::Forget("1001", {8});
    EXPECT_FALSE(fs::exists(ListFile("1001"))) << "an empty list is no file";

    // The offline child's list joins the signed-in child's, and its file goes.
    FailedCharacterUploads::Remember("0", {9, 10});
    // The target already holds 9, so the join of 9 and 9, 10 must come out as 9, 10 with no
    // repeat.
    FailedCharacterUploads::Move("0", "1002");
    EXPECT_THAT(FailedCharacterUploads::Get("1002"), ElementsAre(9, 10));
    EXPECT_FALSE(fs::exists(ListFile("0")));
    // Source and target are the same file here. A move that appended and then removed its source
    // would lose the whole list.
    FailedCharacterUploads::Move("1002", "1002");
    EXPECT_THAT(FailedCharacterUploads::Get("1002"), ElementsAre(9, 10));
}

TEST_F(FailedCharacterUploadsTest, TheListOutlivesWipedPreferences) {
    FailedCharacterUploads::Remember("1001", {7, 8});
    // The preferences are emptied, saved, and their file is then removed, so the ids can come from
    // nowhere but the list's own file.
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    Restart();
    fs::remove(dataPath() / "PlayerPrefs.json");
    EXPECT_THAT(FailedCharacterUploads::Get("1001"), ElementsAre(7, 8));
}

TEST_F(FailedCharacterUploadsTest, IdsUnderTheOldPreferenceKeyMoveIntoTheFileOnce) {
    FailedCharacterUploads::Remember("1001", {9});
    QLPlayerPrefsHelper::SetString(OldKey("1001"), "7,x,9,8");
    QLPlayerPrefsHelper::SetString(OldKey("0"), "5");

    // Ids from the file come first and the old key's ids follow: 7 is added, "x" is logged and
    // skipped, 9 is already present, and 8 is added. Reading is also what writes the merged file
    // and deletes the key.
    EXPECT_THAT(FailedCharacterUploads::Get("1001"), ElementsAre(9, 7, 8));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "ignored a bad entry in " + OldKey("1001")));
    EXPECT_FALSE(QLPlayerPrefsHelper::HasKey(OldKey("1001")));
    EXPECT_EQ(ReadFile(ListFile("1001")), R"({"characterIDs":[9,7,8]})");
    // The restart proves that the deletion reached the disk. If the key came back, ids forgotten
    // in the meantime would be imported again.
    Restart();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(OldKey("1001"))) << "the key's deletion was saved";

    // Moving a child's list takes what it still holds under the old key.
    FailedCharacterUploads::Move("0", "1001");
    EXPECT_THAT(FailedCharacterUploads::Get("1001"), ElementsAre(9, 7, 8, 5));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(OldKey("0")));
}

// A damaged list, or something that can never be read as one, is kept aside with a clear error
// and the list starts over; the copy kept is never written over.
TEST_F(FailedCharacterUploadsTest, AnUnreadableListIsKeptAsideAndTheListStartsEmpty) {
    // What occupies the list's path in a case: ordinary text, a FIFO, whose opening for reading
    // can block while nobody writes, or a file too large to load.
    enum class Stands { Text, Fifo, HugeFile };
    struct Case {
        const char* name;
        Stands stands;
        std::string text;
        const char* why;
    };
    const char* notAList = "is not a list of failed uploads (";
    const char* noFile = "cannot be read as a list of failed uploads (AtomicFile: cannot read";
    // One element of the wrong type condemns the whole list, even when a good 8 stands beside it.
    // 4294967303 is 2^32 + 7, so cutting it to 32 bits would quietly yield the plausible id 7; it
    // has to be refused instead.
    for (const Case& c : std::vector<Case>{{"not JSON", Stands::Text, "{\"characterIDs\":[7,", notAList},
                                           {"not an object", Stands::Text, "[7,8]", notAList},
                                           {"not numbers", Stands::Text, R"({"characterIDs":[8,"7"]})", notAList},
                                           {"past int", Stands::Text, R"({"characterIDs":[8,4294967303]})", notAList},
                                           {"no list", Stands::Text, R"({"characterIDs":7})", notAList},
                                           {"a FIFO", Stands::Fifo, "", noFile},
                                           {"far too large", Stands::HugeFile, "", noFile}}) {
        const fs::path kept = ListFile("1001").string() + ".corrupt";
        // The copy and the log of the previous case must go first, or the checks below could pass
        // on leftovers.
        fs::remove(kept);
        log().Clear();
        switch (c.stands) {
            case Stands::Text: WriteFile(ListFile("1001"), c.text); break;
            case Stands::Fifo: ASSERT_TRUE(engine::testing::MakeFifo(ListFile("1001"))); break;
            // The file is sparse, so its 2^40 bytes take up almost no disk space while its
            // reported size is still far beyond what can be read.
            case Stands::HugeFile: ASSERT_TRUE(engine::testing::MakeSparseFile(ListFile("1001"), std::uintmax_t{1} << 40)); break;
        }

        EXPECT_THAT(FailedCharacterUploads::Get("1001"), IsEmpty()) << c.name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(ListFile("1001")))) << c.name;
        ASSERT_TRUE(fs::exists(fs::symlink_status(kept))) << c.name;
        // The kept item is read back just for text cases. For the FIFO and the huge file the
        // comparison is between two empty strings, because reading them here could hang or exhaust
        // memory.
        EXPECT_EQ(c.stands == Stands::Text ? ReadFile(kept) : "", c.text) << c.name;
        EXPECT_TRUE(log().Contains(engine::LogType::Error, ListFile("1001").string() + " " + c.why)) << c.name << log().Dump();
        EXPECT_TRUE(log().Contains(engine::LogType::Error,
                                   "the list starts empty and the file is kept as FailedCharacterUploads1001.json.corrupt"))
            << c.name;

        // Writing a new list must leave the kept copy as it was, which is why the copy is compared
        // a second time afterwards.
        FailedCharacterUploads::Remember("1001", {7});
        EXPECT_THAT(FailedCharacterUploads::Get("1001"), ElementsAre(7)) << c.name;
        EXPECT_EQ(c.stands == Stands::Text ? ReadFile(kept) : "", c.text) << c.name;
        fs::remove(ListFile("1001"));
    }

    // Ids that are no characters are dropped; the others stay.
    WriteFile(ListFile("1001"), R"({"characterIDs":[7,0,-2,7,8]})");
    EXPECT_THAT(FailedCharacterUploads::Get("1001"), ElementsAre(7, 8));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "ignored bad or repeated ids in " + ListFile("1001").string()));
}

// A list named twice reads the last; the earlier one is in the file alone, so the file as it was
// is kept beside it before the list is written again.
TEST_F(FailedCharacterUploadsTest, AListNamedTwiceIsCopiedAsideBeforeItIsWrittenAgain) {
    const std::string text = R"({"characterIDs":[7,8],"characterIDs":[9]})";
    WriteFile(ListFile("1001"), text);
    EXPECT_THAT(FailedCharacterUploads::Get("1001"), ElementsAre(9));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, ListFile("1001").string() + R"( names "characterIDs" more than once; )"
                                                       "the last is read and the file as it was is kept as "
                                                       "FailedCharacterUploads1001.json.corrupt."))
        << log().Dump();
    // The new id joins the list that was read, giving 9 and 10, while 7 and 8 live on just in the
    // copy, which must match the original text exactly.
    FailedCharacterUploads::Remember("1001", {10});
    EXPECT_EQ(ReadFile(ListFile("1001").string() + ".corrupt"), text);
    EXPECT_EQ(ReadFile(ListFile("1001")), R"({"characterIDs":[9,10]})");
}

// A list that cannot be opened for lack of permission may be sound: it is neither moved nor
// written over. Root opens every file, so that part runs as an unprivileged user in a child.
TEST_F(FailedCharacterUploadsTest, AListThatCannotBeReadNowIsNeverWrittenOver) {
    FailedCharacterUploads::Remember("1001", {7});
    // With the directory open to everyone, the child process could rename or replace the file. If
    // it stays put, that is the doing of the code under test and not of missing rights on the
    // directory.
    fs::permissions(dataPath(), fs::perms::all);
    fs::permissions(ListFile("1001"), fs::perms::none);

    // The statement runs in a child process, so giving up root does not affect the tests that
    // follow. The group is changed before the user, because after setuid the process may no longer
    // change its group. Exit code 2 means the rights could not be dropped, 1 that a check failed
    // and 0 success; _Exit ends the child without running destructors or exit handlers.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
            const bool none = FailedCharacterUploads::Get("1001").empty();
            FailedCharacterUploads::Remember("1001", {8});
            std::_Exit(none && log().Contains(engine::LogType::Error, "will not be written over") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");

    // The parent needs the read permission back to see that the file still holds 7 and that the 8
    // remembered in the child never got in.
    fs::permissions(ListFile("1001"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(ListFile("1001").string() + ".corrupt"));
    EXPECT_THAT(FailedCharacterUploads::Get("1001"), ElementsAre(7));
}

TEST_F(FailedCharacterUploadsTest, ChildIdsThatAreNotNumbersLeadNowhere) {
    for (const std::string kidId : {"../1001", "1/2", "a", "1001.json", "-"}) {
        log().Clear();
        FailedCharacterUploads::Remember(kidId, {7});
        EXPECT_THAT(FailedCharacterUploads::Get(kidId), IsEmpty()) << kidId;
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "refused: the child id is not a decimal number.")) << kidId;
    }
    FailedCharacterUploads::Remember("1001", {7});
    FailedCharacterUploads::Move("1001", "../x");
    EXPECT_THAT(FailedCharacterUploads::Get("1001"), ElementsAre(7)) << "nothing leaves for a refused id";
    std::vector<std::string> lists;
    // The search starts one level above the data directory and goes into subdirectories, so a file
    // created through "../" or a slash in the id would also be found.
    for (const auto& entry : fs::recursive_directory_iterator(dataPath().parent_path())) {
        if (entry.path().filename().string().starts_with("FailedCharacterUploads")) lists.push_back(entry.path().string());
    }
    EXPECT_THAT(lists, ElementsAre(ListFile("1001").string()));
}

// The list belongs to the child's save: it goes where the save goes, and goes with it.
TEST_F(FailedCharacterUploadsTest, TheListFollowsTheSaveWhenItMovesAndGoesWhenItIsDeleted) {
    using DataManagement::SaveDataManager;
    DataManagement::SaveData save;
    save.KidID = "";
    save.MergeWithDefaultData();
    ASSERT_TRUE(SaveDataManager::Save(save));
    FailedCharacterUploads::Remember("", {7, 8});
    // Changing the id of the save has to carry the list along, otherwise the failed uploads would
    // stay behind under the old id.
    SaveDataManager::TryChangeSaveData("", "1001");
    EXPECT_THAT(FailedCharacterUploads::Get("1001"), ElementsAre(7, 8));
    EXPECT_FALSE(fs::exists(ListFile("")));

    // A leftover old key is planted beside the file. If DeleteData removed just the file, the next
    // Get would import 9 from the key and bring the list back.
    engine::PlayerPrefs::SetString(OldKey("1001"), "9");
    SaveDataManager::DeleteData("1001");
    EXPECT_FALSE(fs::exists(ListFile("1001")));
    // The key is checked before Get is called, since Get removes the key itself while importing
    // and would hide a key that DeleteData had left.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(OldKey("1001")));
    EXPECT_THAT(FailedCharacterUploads::Get("1001"), IsEmpty());
}

}  // namespace
}  // namespace TB::QL
