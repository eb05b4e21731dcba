/*
 * Runs whole-file writes, side copies, reads and the sweep of leftover temporaries against a real
 * file system. The fixture gives a test its own temporary folder; the test acts on it through
 * AtomicFile, then compares bytes, permission bits and the sorted folder listing. The listing is
 * what catches leftovers, since a temporary that outlives a write appears as an extra name.
 * Refused writes run as a table of cases that each prepare an obstacle and answer the path to
 * write.
 */
#include "engine/io/AtomicFile.h"

#include <gtest/gtest.h>

#include "engine/testing/FileSizeLimit.h"
#include "engine/testing/GoneProcess.h"
#include "engine/testing/UnreadableFiles.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;

// Gives the system's wording for an errno value, so that no check spells out a phrase that differs
// between C libraries.
std::string OsError(int code) { return std::error_code(code, std::generic_category()).message(); }

using engine::testing::FileSizeLimit;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string and `_dir` takes it after the call.
        std::string pattern = (fs::temp_directory_path() / "atomicfile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // A test may stop at a failed check while the folder is still read-only. Nothing can be
        // removed from such a folder, so the owner's rights are added back first.
        fs::permissions(_dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(_dir, ec);
    }

    // Lists direct entries, folders included, without descending. Directory iteration has no fixed
    // order, hence the sort; expected lists have to be written in ascending order.
    static std::vector<std::string> Names(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A failed read is recorded as a test failure and answered as an empty string, so comparing
    // the result with "" cannot hide a file that could not be read.
    static std::string ReadBack(const fs::path& path) {
        std::string out;
        EXPECT_TRUE(AtomicFile::Read(path, out));
        return out;
    }

    fs::path _dir;
};

TEST_F(AtomicFileTest, WritesIntoMissingFoldersAndReadsBackExactBytes) {
    const fs::path target = _dir / "saves" / "学生" / "progress.bin";
    // The explicit length 10 keeps the NUL; from the bare literal the string would end after
    // "head". The last byte, 0xff, is not valid UTF-8, so a text conversion on the way would show.
    const std::string bytes = std::string("head\0tail\n", 10) + "汉字\xff";

    std::string error;
    ASSERT_TRUE(AtomicFile::Write(target, bytes, &error)) << error;

    EXPECT_EQ(ReadBack(target), bytes);
    EXPECT_EQ(Names(target.parent_path()), std::vector<std::string>{"progress.bin"});
}

TEST_F(AtomicFileTest, ReplacesPreviousContentAndKeepsItsPermissions) {
    const fs::path target = _dir / "prefs.json";
    // Longer than what follows, so a write that reused the old file without cutting it would leave
    // a tail behind "v2".
    ASSERT_TRUE(AtomicFile::Write(target, "a much longer first version"));
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(AtomicFile::Write(target, "v2"));
    ASSERT_TRUE(AtomicFile::Write(target, ""));

    EXPECT_EQ(ReadBack(target), "");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Names(_dir), std::vector<std::string>{"prefs.json"});
}

TEST_F(AtomicFileTest, InterruptedWriteLeavesPreviousFileAndNoTemporaryFile) {
    const fs::path target = _dir / "save.json";
    ASSERT_TRUE(AtomicFile::Write(target, "previous"));

    std::string error;
    bool written = true;
    {
        // The limit holds for this block. The content is 1048576 bytes against 4096, so it cannot
        // be written in full and the system answers EFBIG.
        FileSizeLimit limit(4096);
        written = AtomicFile::Write(target, std::string(1 << 20, 'x'), &error);
    }

    EXPECT_FALSE(written);
    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    EXPECT_NE(error.find(OsError(EFBIG)), std::string::npos) << error;
    EXPECT_EQ(ReadBack(target), "previous");
    EXPECT_EQ(Names(_dir), std::vector<std::string>{"save.json"});
}

TEST_F(AtomicFileTest, ReadOnlyFolderRefusesWriteAndKeepsPreviousFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write into read-only folders";
    const fs::path target = _dir / "save.json";
    ASSERT_TRUE(AtomicFile::Write(target, "previous"));
    // Without write permission the folder can still be listed and its files opened, but no entry
    // can be made, renamed or removed in it. The file's own permissions do not matter for that.
    fs::permissions(_dir, fs::perms::owner_read | fs::perms::owner_exec);

    std::string error;
    EXPECT_FALSE(AtomicFile::Write(target, "next", &error));
    EXPECT_NE(error.find(OsError(EACCES)), std::string::npos) << error;

    fs::permissions(_dir, fs::perms::owner_all);
    EXPECT_EQ(ReadBack(target), "previous");
    EXPECT_EQ(Names(_dir), std::vector<std::string>{"save.json"});
}

TEST_F(AtomicFileTest, CopyAsideKeepsEveryEarlierCopyAndLeavesTheFileInPlace) {
    const fs::path target = _dir / "save.json";
    const std::string bytes = std::string("{\"a\":1}\0tail", 12) + "汉字";
    ASSERT_TRUE(AtomicFile::Write(target, bytes));
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    // Occupies a name in the middle of the series, so the copies have to step over it.
    ASSERT_TRUE(AtomicFile::Write(_dir / "save.json.old.1", "someone else's"));

    std::vector<std::string> kept;
    // The first copy gets save.json.old, the second finds that and .old.1 taken and gets .old.2,
    // the third gets .old.3. Equal content does not make a copy superfluous.
    for (int i = 0; i < 3; ++i) {
        fs::path name;
        std::string error;
        ASSERT_TRUE(AtomicFile::CopyAside(target, ".old", &name, &error)) << error;
        kept.push_back(name.filename().string());
        EXPECT_EQ(ReadBack(name), bytes);
        EXPECT_EQ(fs::status(name).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    // The extra parentheses keep the commas of the braced list from splitting it into several
    // macro arguments.
    EXPECT_EQ(kept, (std::vector<std::string>{"save.json.old", "save.json.old.2", "save.json.old.3"}));
    EXPECT_EQ(ReadBack(_dir / "save.json.old.1"), "someone else's") << "a name that is taken is never replaced";
    EXPECT_EQ(ReadBack(target), bytes);
    EXPECT_EQ(Names(_dir), (std::vector<std::string>{"save.json", "save.json.old", "save.json.old.1", "save.json.old.2",
                                                     "save.json.old.3"}))
        << "no temporary is left";
}

TEST_F(AtomicFileTest, WriteAsideKeepsBytesThatHaveNoFileUnderTheNamesKeepAsideGives) {
    ASSERT_TRUE(AtomicFile::Write(_dir / "registry.corrupt.1", "someone else's"));
    std::vector<std::string> kept;
    for (const char* bytes : {"first", "second"}) {
        fs::path name;
        std::string error;
        // No file named registry exists; its path only supplies the stem. "first" goes to
        // registry.corrupt and "second", with .corrupt.1 taken, to registry.corrupt.2.
        ASSERT_TRUE(AtomicFile::WriteAside(_dir / "registry", ".corrupt", bytes, &name, &error)) << error;
        kept.push_back(name.filename().string());
        EXPECT_EQ(ReadBack(name), bytes);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"registry.corrupt", "registry.corrupt.2"}));
    EXPECT_EQ(ReadBack(_dir / "registry.corrupt.1"), "someone else's");
    EXPECT_EQ(Names(_dir), (std::vector<std::string>{"registry.corrupt", "registry.corrupt.1", "registry.corrupt.2"}))
        << "no temporary and no file of the path itself is left";
}

TEST_F(AtomicFileTest, CopyAsideThatCannotBeMadeLeavesNothingBehind) {
    std::string error;
    EXPECT_FALSE(AtomicFile::CopyAside(_dir / "missing.json", ".old", nullptr, &error));
    EXPECT_NE(error.find(OsError(ENOENT)), std::string::npos) << error;
    fs::create_directory(_dir / "folder.json");
    EXPECT_FALSE(AtomicFile::CopyAside(_dir / "folder.json", ".old", nullptr, &error));
    EXPECT_NE(error.find("folder.json"), std::string::npos) << error;
    EXPECT_EQ(Names(_dir), std::vector<std::string>{"folder.json"});
}

TEST_F(AtomicFileTest, CopyAsideIntoAReadOnlyFolderFailsAndLeavesTheFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write into read-only folders";
    std::string error;
    const fs::path target = _dir / "save.json";
    ASSERT_TRUE(AtomicFile::Write(target, "previous"));
    fs::permissions(_dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(AtomicFile::CopyAside(target, ".old", nullptr, &error));
    EXPECT_NE(error.find(OsError(EACCES)), std::string::npos) << error;
    fs::permissions(_dir, fs::perms::owner_all);
    EXPECT_EQ(Names(_dir), std::vector<std::string>{"save.json"});
    EXPECT_EQ(ReadBack(target), "previous");
}

// One refused write. The table is built before any fixture exists, so a preparation gets the
// folder as an argument; its lambda captures nothing and converts to a plain function pointer.
struct RefusedPath {
    const char* name;
    fs::path (*prepare)(const fs::path& dir);  // answers the path to write
    int osError;                               // 0 when no OS error is involved
};

class AtomicFileRefusesTest : public AtomicFileTest, public ::testing::WithParamInterface<RefusedPath> {};

TEST_P(AtomicFileRefusesTest, AnswersFalseNamingThePathAndLeavesNothingBehind) {
    const fs::path target = GetParam().prepare(_dir);
    // Taken after the preparation, so the obstacle counts as expected content and a difference
    // later comes from Write.
    const std::vector<std::string> before = Names(_dir);

    std::string error;
    EXPECT_FALSE(AtomicFile::Write(target, "data", &error));

    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    if (GetParam().osError != 0) {
        EXPECT_NE(error.find(OsError(GetParam().osError)), std::string::npos) << error;
    }
    EXPECT_EQ(Names(_dir), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AtomicFileRefusesTest,
    ::testing::Values(
        RefusedPath{"FolderBlockedByAFile",
                    [](const fs::path& dir) {
                        // A regular file stands where a folder is needed, so `sub` cannot be
                        // created below it.
                        EXPECT_TRUE(AtomicFile::Write(dir / "blocker", "x"));
                        return dir / "blocker" / "sub" / "save.json";
                    },
                    ENOTDIR},
        RefusedPath{"TargetIsAFolder",
                    [](const fs::path& dir) {
                        // Writing the inner file turns save.json into a folder that is not empty.
                        EXPECT_TRUE(AtomicFile::Write(dir / "save.json" / "inner", "x"));
                        return dir / "save.json";
                    },
                    EISDIR},
        RefusedPath{"NoFileName", [](const fs::path& dir) { return dir / ""; }, 0},
        // A link is someone's choice and may lead anywhere: it is neither followed nor replaced.
        RefusedPath{"DanglingLink",
                    [](const fs::path& dir) {
                        // Nothing named `gone` is created, so the link leads nowhere.
                        fs::create_directory_symlink(dir / "gone", dir / "link.json");
                        return dir / "link.json";
                    },
                    0},
        RefusedPath{"LinkToAFile",
                    [](const fs::path& dir) {
                        EXPECT_TRUE(AtomicFile::Write(dir / "elsewhere.json", "theirs"));
                        fs::create_symlink(dir / "elsewhere.json", dir / "link.json");
                        return dir / "link.json";
                    },
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicFileTest, ALinkInPlaceOfTheFileIsNamedAndLeftAsItIs) {
    // The link points into a folder that does not exist. A write that followed it might create
    // that folder, which the check on `gone` would reveal.
    fs::create_symlink(_dir / "gone" / "save.json", _dir / "save.json");
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(_dir / "save.json", "data", &error));
    EXPECT_EQ(error, "AtomicFile: cannot write '" + (_dir / "save.json").string() + "': it is a symbolic link to '" +
                         (_dir / "gone" / "save.json").string() + "', which does not exist; a link is neither followed nor replaced");
    // symlink_status looks at the link itself; status would follow it and find nothing.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(_dir / "save.json")));
    EXPECT_FALSE(fs::exists(_dir / "gone"));
    EXPECT_EQ(AtomicFile::DescribeLink(_dir / "plain.json"), "");
}

// The child's files and folders are the owner's alone whatever the umask; one replaced never
// gives the group or others what the old one did.
TEST_F(AtomicFileTest, WhatItWritesIsTheOwnersAloneWhateverTheUmask) {
    // The umask belongs to the whole process. At 0 it takes no bits away, so the modes below are
    // those the code sets itself. An ASSERT before it is restored would return early and leave it
    // at 0 for later tests.
    const mode_t previous = ::umask(0);
    const fs::path target = _dir / "child" / "pictures" / "1_0.png";
    EXPECT_TRUE(AtomicFile::Write(target, "png"));
    EXPECT_TRUE(AtomicFile::Write(_dir / "open.json", "v1"));
    // Opens the file to 0644; its replacement has to come out as 0600.
    fs::permissions(_dir / "open.json", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(AtomicFile::Write(_dir / "open.json", "v2"));
    EXPECT_TRUE(AtomicFile::CreateFolders(_dir / "made" / "here"));
    ::umask(previous);

    const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    const auto file = fs::perms::owner_read | fs::perms::owner_write;
    EXPECT_EQ(mode(target), file);
    EXPECT_EQ(mode(_dir / "open.json"), file);
    for (const auto& folder : {_dir / "child", _dir / "child" / "pictures", _dir / "made", _dir / "made" / "here"}) {
        EXPECT_EQ(mode(folder), fs::perms::owner_all) << folder;
    }
    std::string error;
    EXPECT_FALSE(AtomicFile::CreateFolders(target / "inside", &error));
    EXPECT_NE(error.find(OsError(ENOTDIR)), std::string::npos) << error;
}

// A writer that names its files as it goes (a picture per character) leaves temporaries no later
// write of the same name clears: a sweep of the folder removes those of writers that are gone.
TEST_F(AtomicFileTest, ASweepUnderAFolderRemovesTheTemporariesOfWritersThatAreGone) {
    const pid_t dead = engine::testing::GoneProcessId();
    ASSERT_GT(dead, 0);
    const std::string gone = ".tmp." + std::to_string(dead) + ".3";
    const std::string live = ".tmp." + std::to_string(getpid()) + ".4";
    const std::vector<fs::path> stale = {_dir / ("OcrPicture.png" + gone), _dir / "WriteImages" / "0" / ("12_0.png" + gone)};
    // Each of these misses one condition: the id is that of this running process, the name is an
    // ordinary one, the id is no number, or nothing stands before the temporary's suffix.
    const std::vector<fs::path> kept = {_dir / ("SaveData0.json" + live), _dir / "WriteImages" / "0" / "12_1.png",
                                        _dir / ("notes.tmp.x.1"), _dir / (gone.substr(1))};
    for (const auto& path : stale) ASSERT_TRUE(AtomicFile::Write(path, "half"));
    for (const auto& path : kept) ASSERT_TRUE(AtomicFile::Write(path, "keep"));

    std::vector<fs::path> removed;
    EXPECT_EQ(AtomicFile::RemoveStaleTemporariesUnder(_dir, &removed), 2);
    // The sweep may meet the files in either order. `stale` is already sorted, as OcrPicture comes
    // before WriteImages.
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, stale);
    for (const auto& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
    for (const auto& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
}

// The read of the saves is the one whole-file reader's, its errors named after this class.
TEST_F(AtomicFileTest, ReadIsTheFileReadersReadUnderThisName) {
    const fs::path missing = _dir / "missing.json";
    // A value set beforehand shows whether a failed read touches the caller's string.
    std::string out = "untouched";
    std::string error;
    std::error_code code;

    EXPECT_FALSE(AtomicFile::Read(missing, out, &error, &code));

    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(code, std::errc::no_such_file_or_directory);
    EXPECT_EQ(error, "AtomicFile: cannot read '" + missing.string() + "': open failed: " + OsError(ENOENT));
    ASSERT_TRUE(AtomicFile::Write(missing, "saved"));
    EXPECT_EQ(ReadBack(missing), "saved");
}

}  // namespace
