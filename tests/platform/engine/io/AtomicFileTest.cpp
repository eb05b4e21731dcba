#include "engine/io/AtomicFile.h"

#include <gtest/gtest.h>

#include "engine/testing/FileSizeLimit.h"
#include "engine/testing/UnreadableFiles.h"

#include <algorithm>
#include <cstring>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;

std::string OsError(int code) { return std::error_code(code, std::generic_category()).message(); }

using engine::testing::FileSizeLimit;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "atomicfile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(_dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(_dir, ec);
    }

    static std::vector<std::string> Names(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string ReadBack(const fs::path& path) {
        std::string out;
        EXPECT_TRUE(AtomicFile::Read(path, out));
        return out;
    }

    fs::path _dir;
};

TEST_F(AtomicFileTest, WritesIntoMissingFoldersAndReadsBackExactBytes) {
    const fs::path target = _dir / "saves" / "学生" / "progress.bin";
    const std::string bytes = std::string("head\0tail\n", 10) + "汉字\xff";

    std::string error;
    ASSERT_TRUE(AtomicFile::Write(target, bytes, &error)) << error;

    EXPECT_EQ(ReadBack(target), bytes);
    EXPECT_EQ(Names(target.parent_path()), std::vector<std::string>{"progress.bin"});
}

TEST_F(AtomicFileTest, ReplacesPreviousContentAndKeepsItsPermissions) {
    const fs::path target = _dir / "prefs.json";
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
    ASSERT_TRUE(AtomicFile::Write(_dir / "save.json.old.1", "someone else's"));

    std::vector<std::string> kept;
    for (int i = 0; i < 3; ++i) {
        fs::path name;
        std::string error;
        ASSERT_TRUE(AtomicFile::CopyAside(target, ".old", &name, &error)) << error;
        kept.push_back(name.filename().string());
        EXPECT_EQ(ReadBack(name), bytes);
        EXPECT_EQ(fs::status(name).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"save.json.old", "save.json.old.2", "save.json.old.3"}));
    EXPECT_EQ(ReadBack(_dir / "save.json.old.1"), "someone else's") << "a name that is taken is never replaced";
    EXPECT_EQ(ReadBack(target), bytes);
    EXPECT_EQ(Names(_dir), (std::vector<std::string>{"save.json", "save.json.old", "save.json.old.1", "save.json.old.2",
                                                     "save.json.old.3"}))
        << "no temporary is left";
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

struct RefusedPath {
    const char* name;
    fs::path (*prepare)(const fs::path& dir);  // answers the path to write
    int osError;                               // 0 when no OS error is involved
};

class AtomicFileRefusesTest : public AtomicFileTest, public ::testing::WithParamInterface<RefusedPath> {};

TEST_P(AtomicFileRefusesTest, AnswersFalseNamingThePathAndLeavesNothingBehind) {
    const fs::path target = GetParam().prepare(_dir);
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
                        EXPECT_TRUE(AtomicFile::Write(dir / "blocker", "x"));
                        return dir / "blocker" / "sub" / "save.json";
                    },
                    ENOTDIR},
        RefusedPath{"TargetIsAFolder",
                    [](const fs::path& dir) {
                        EXPECT_TRUE(AtomicFile::Write(dir / "save.json" / "inner", "x"));
                        return dir / "save.json";
                    },
                    EISDIR},
        RefusedPath{"NoFileName", [](const fs::path& dir) { return dir / ""; }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicFileTest, ReadOfMissingFileFailsAndLeavesOutputAlone) {
    const fs::path missing = _dir / "missing.json";
    std::string out = "untouched";
    std::string error;

    EXPECT_FALSE(AtomicFile::Read(missing, out, &error));

    EXPECT_EQ(out, "untouched");
    EXPECT_NE(error.find(missing.string()), std::string::npos) << error;
    EXPECT_NE(error.find(OsError(ENOENT)), std::string::npos) << error;
}


// What stands at the path can never be read as a file: the read answers at once (a FIFO is never
// waited on), names the path and why, and says so through IsUnusable.
struct UnusablePath {
    const char* name;
    bool (*prepare)(const fs::path& path);  // false when the system cannot make it here
    std::error_code code;
    const char* why;
};

class AtomicFileUnusableTest : public AtomicFileTest, public ::testing::WithParamInterface<UnusablePath> {};

TEST_P(AtomicFileUnusableTest, ReadRefusesAtOnceWithItsOwnCode) {
    const fs::path path = _dir / "save.json";
    if (!GetParam().prepare(path)) GTEST_SKIP() << "cannot make " << GetParam().name << " here";
    std::string out = "untouched";
    std::string error;
    std::error_code code;

    EXPECT_FALSE(AtomicFile::Read(path, out, &error, &code));

    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(code, GetParam().code) << code.message();
    EXPECT_TRUE(AtomicFile::IsUnusable(code));
    EXPECT_EQ(error.rfind("AtomicFile: cannot read '" + path.string() + "': ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AtomicFileUnusableTest,
    ::testing::Values(
        UnusablePath{"Fifo", [](const fs::path& path) { return engine::testing::MakeFifo(path); },
                     AtomicFile::ReadError::NotARegularFile, "it is a FIFO, not a regular file"},
        UnusablePath{"Socket",
                     [](const fs::path& path) {
                         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                         sockaddr_un address{};
                         address.sun_family = AF_UNIX;
                         if (fd < 0 || path.string().size() >= sizeof address.sun_path) return false;
                         std::strcpy(address.sun_path, path.c_str());
                         const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
                         ::close(fd);
                         return bound;
                     },
                     AtomicFile::ReadError::NotARegularFile, "it is not a regular file"},
        UnusablePath{"Device",
                     [](const fs::path& path) {
                         std::error_code error;
                         fs::create_symlink("/dev/null", path, error);
                         return !error;
                     },
                     AtomicFile::ReadError::NotARegularFile, "it is a character device, not a regular file"},
        UnusablePath{"Folder", [](const fs::path& path) { return fs::create_directory(path); },
                     std::make_error_code(std::errc::is_a_directory), "it is a folder"},
        UnusablePath{"OneBytePastTheLimit", [](const fs::path& path) { return engine::testing::MakeSparseFile(path); },
                     AtomicFile::ReadError::TooLarge, "it holds 67108865 bytes, past the read limit of 67108864 bytes"},
        // Far more than the memory: it used to throw std::bad_alloc out of Read.
        UnusablePath{"Terabyte",
                     [](const fs::path& path) { return engine::testing::MakeSparseFile(path, std::uintmax_t{1} << 40); },
                     AtomicFile::ReadError::TooLarge, "past the read limit of 67108864 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicFileTest, AFileOfExactlyTheLimitIsRead) {
    const fs::path path = _dir / "large.bin";
    ASSERT_TRUE(engine::testing::MakeSparseFile(path, AtomicFile::MaxReadSize));
    std::string out;
    std::string error;
    EXPECT_TRUE(AtomicFile::Read(path, out, &error)) << error;
    EXPECT_EQ(out.size(), AtomicFile::MaxReadSize);
}

TEST_F(AtomicFileTest, FailuresThatMayPassAreNotUnusable) {
    for (const auto error : {std::errc::no_such_file_or_directory, std::errc::permission_denied,
                             std::errc::not_enough_memory, std::errc::io_error, std::errc::too_many_files_open}) {
        EXPECT_FALSE(AtomicFile::IsUnusable(std::make_error_code(error))) << std::make_error_code(error).message();
    }
    EXPECT_FALSE(AtomicFile::IsUnusable({}));
}

}  // namespace
