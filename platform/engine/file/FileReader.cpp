/*
 * Reads a whole regular file in chunks and reports a failure both as text and as an error code.
 * Read opens the path first and then inspects the open descriptor, so the checks and the reads
 * concern the same file even if the path is replaced meanwhile. The bytes gather in a local string
 * that is moved to the caller's only at end of file. Each failure passes through the refuse
 * lambda, directly or by way of fail or tooLarge, and IsUnusable later sorts the codes it
 * produced.
 */
#include "engine/file/FileReader.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/file/FileDescriptor.h"

namespace engine {
namespace {

std::string OsError(int code) { return std::error_code(code, std::generic_category()).message(); }

const char* FileKind(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    return "something other than a file";
}

class ReadErrorCategoryImpl final : public std::error_category {
public:
    const char* name() const noexcept override { return "engine::FileReader"; }
    std::string message(int value) const override {
        switch (static_cast<FileReader::ReadError>(value)) {
            case FileReader::ReadError::NotARegularFile:
                return "not a regular file";
            case FileReader::ReadError::TooLarge:
                return "past the read limit (FileReader::MaxReadSize)";
        }
        return "unknown FileReader read error";
    }
};

}  // namespace

const std::error_category& FileReader::ReadErrorCategory() {
    // One shared instance, because std::error_code compares categories by address; a second
    // instance would make equal codes differ.
    static const ReadErrorCategoryImpl category;
    return category;
}

// Found by argument-dependent lookup, which lets a ReadError turn into a std::error_code where
// Read passes one to refuse and IsUnusable compares one.
std::error_code make_error_code(FileReader::ReadError error) {
    return {static_cast<int>(error), FileReader::ReadErrorCategory()};
}

bool FileReader::IsUnusable(const std::error_code& code) {
    return code == std::errc::is_a_directory || code == ReadError::NotARegularFile || code == ReadError::TooLarge;
}

bool FileReader::Read(const std::filesystem::path& path, std::string& out, std::string* error,
                      std::error_code* code) {
    auto refuse = [&](std::string_view why, std::error_code reason) {
        if (error) *error = fmt::format("cannot read '{}': {}", path.string(), why);
        if (code) *code = reason;
        return false;
    };
    auto fail = [&](std::string_view step, int osError) {
        return refuse(fmt::format("{}: {}", step, OsError(osError)), std::error_code(osError, std::generic_category()));
    };
    auto tooLarge = [&](std::string_view how) {
        return refuse(fmt::format("it {} the read limit of {} bytes", how, MaxReadSize), ReadError::TooLarge);
    };
    // Without O_NONBLOCK, opening a FIFO waits for a writer, for ever and deaf to SIGTERM; it
    // changes nothing for a regular file.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        // Saved at once, since the formatting below may change errno.
        const int openError = errno;
        // Only a socket or a device without a driver refuses to be opened with these.
        if (openError == ENXIO || openError == ENODEV) {
            return refuse(fmt::format("it is not a regular file: {}", OsError(openError)), ReadError::NotARegularFile);
        }
        return fail("open failed", openError);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return fail("fstat failed", errno);
    if (S_ISDIR(info.st_mode)) return refuse("it is a folder, not a file", std::make_error_code(std::errc::is_a_directory));
    if (!S_ISREG(info.st_mode)) {
        return refuse(fmt::format("it is {}, not a regular file", FileKind(info.st_mode)), ReadError::NotARegularFile);
    }
    // Refused before any memory is reserved. The text is built in two halves: "it holds 70000000
    // bytes, past" and "the read limit of 67108864 bytes".
    if (static_cast<std::uintmax_t>(info.st_size) > MaxReadSize) return tooLarge(fmt::format("holds {} bytes, past", info.st_size));

    try {
        std::string bytes;
        // Only a hint that spares regrowth: the loop reads to the end of the file even if its size
        // has changed since fstat.
        bytes.reserve(static_cast<size_t>(info.st_size));
        char buffer[64 * 1024];
        for (;;) {
            // One byte past the limit is enough to tell a file that grew past it while being read.
            const size_t wanted = std::min(sizeof buffer, MaxReadSize + 1 - bytes.size());
            const ssize_t count = ::read(file.get(), buffer, wanted);
            if (count < 0) {
                // A signal arrived before any byte was read, so nothing is lost by trying again.
                if (errno == EINTR) continue;
                return fail("read failed", errno);
            }
            // This means end of file, not an empty request: bytes is within the limit whenever the
            // loop comes round, so wanted is at least 1.
            if (count == 0) break;
            bytes.append(buffer, static_cast<size_t>(count));
            if (bytes.size() > MaxReadSize) return tooLarge("grew while being read past");
        }
        out = std::move(bytes);
        return true;
    } catch (const std::bad_alloc&) {
        return fail("no memory to hold it", ENOMEM);
    }
}

}  // namespace engine
