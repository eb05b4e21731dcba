#include "engine/file/FileReader.h"

#include <gtest/gtest.h>

#include "engine/testing/UnreadableFiles.h"

#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::FileReader;

std::string OsError(int code) { return std::error_code(code, std::generic_category()).message(); }

class FileReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "filereader-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }

    fs::path _dir;
};

TEST_F(FileReaderTest, ReadOfMissingFileFailsAndLeavesOutputAlone) {
    const fs::path missing = _dir / "missing.json";
    std::string out = "untouched";
    std::string error;

    EXPECT_FALSE(FileReader::Read(missing, out, &error));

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

class FileReaderUnusableTest : public FileReaderTest, public ::testing::WithParamInterface<UnusablePath> {};

TEST_P(FileReaderUnusableTest, ReadRefusesAtOnceWithItsOwnCode) {
    const fs::path path = _dir / "save.json";
    if (!GetParam().prepare(path)) GTEST_SKIP() << "cannot make " << GetParam().name << " here";
    std::string out = "untouched";
    std::string error;
    std::error_code code;

    EXPECT_FALSE(FileReader::Read(path, out, &error, &code));

    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(code, GetParam().code) << code.message();
    EXPECT_TRUE(FileReader::IsUnusable(code));
    EXPECT_EQ(error.rfind("cannot read '" + path.string() + "': ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FileReaderUnusableTest,
    ::testing::Values(
        UnusablePath{"Fifo", [](const fs::path& path) { return engine::testing::MakeFifo(path); },
                     FileReader::ReadError::NotARegularFile, "it is a FIFO, not a regular file"},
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
                     FileReader::ReadError::NotARegularFile, "it is not a regular file"},
        UnusablePath{"Device",
                     [](const fs::path& path) {
                         std::error_code error;
                         fs::create_symlink("/dev/null", path, error);
                         return !error;
                     },
                     FileReader::ReadError::NotARegularFile, "it is a character device, not a regular file"},
        UnusablePath{"Folder", [](const fs::path& path) { return fs::create_directory(path); },
                     std::make_error_code(std::errc::is_a_directory), "it is a folder"},
        UnusablePath{"OneBytePastTheLimit", [](const fs::path& path) { return engine::testing::MakeSparseFile(path); },
                     FileReader::ReadError::TooLarge, "it holds 67108865 bytes, past the read limit of 67108864 bytes"},
        // Far more than the memory: it used to throw std::bad_alloc out of Read.
        UnusablePath{"Terabyte",
                     [](const fs::path& path) { return engine::testing::MakeSparseFile(path, std::uintmax_t{1} << 40); },
                     FileReader::ReadError::TooLarge, "past the read limit of 67108864 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileReaderTest, AFileOfExactlyTheLimitIsRead) {
    const fs::path path = _dir / "large.bin";
    ASSERT_TRUE(engine::testing::MakeSparseFile(path, FileReader::MaxReadSize));
    std::string out;
    std::string error;
    EXPECT_TRUE(FileReader::Read(path, out, &error)) << error;
    EXPECT_EQ(out.size(), FileReader::MaxReadSize);
}

TEST_F(FileReaderTest, FailuresThatMayPassAreNotUnusable) {
    for (const auto error : {std::errc::no_such_file_or_directory, std::errc::permission_denied,
                             std::errc::not_enough_memory, std::errc::io_error, std::errc::too_many_files_open}) {
        EXPECT_FALSE(FileReader::IsUnusable(std::make_error_code(error))) << std::make_error_code(error).message();
    }
    EXPECT_FALSE(FileReader::IsUnusable({}));
}

}  // namespace
