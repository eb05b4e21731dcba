#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace engine {

// The one whole-file reader: every file the project reads whole (save files, preferences, text
// resources, caches, scripts) comes in through Read, so none can block the reader or exhaust the
// memory. Writes are AtomicFile's, in the io module; AtomicFile::Read is this read.
class FileReader {
public:
    // Reads the whole file into `out`. On failure `out` is left unchanged, `error` says why
    // ("cannot read '<path>': <why>") and `code` (if given) holds the OS error or one of Read's own
    // refusals (ReadError), so callers can tell a missing file (no_such_file_or_directory) or one
    // they may not open (permission_denied) from one that broke while being read. It never blocks
    // on what stands at `path` (a FIFO is refused at once, not waited on) and never reads more than
    // MaxReadSize, so no file can exhaust the memory; nor does it throw.
    static bool Read(const std::filesystem::path& path, std::string& out, std::string* error = nullptr,
                     std::error_code* code = nullptr);
    // Generous for any save, preference or content file; a file past it is damage, not data.
    static constexpr std::size_t MaxReadSize = 64 * 1024 * 1024;
    // Read's own refusals, in ReadErrorCategory().
    enum class ReadError {
        NotARegularFile = 1,  // a FIFO, a socket, a device
        TooLarge = 2,         // more than MaxReadSize bytes, also when it grew past that while being read
    };
    static const std::error_category& ReadErrorCategory();
    // True for a Read failure that no retry can mend, because what stands at the path can never be
    // read as a file: a folder, anything but a regular file, a file past MaxReadSize. Callers set
    // such a thing aside as unreadable; any other failure may pass (no permission, a failing disk),
    // so the file is left as it is.
    static bool IsUnusable(const std::error_code& code);
};

std::error_code make_error_code(FileReader::ReadError error);

}  // namespace engine

template <>
struct std::is_error_code_enum<engine::FileReader::ReadError> : std::true_type {};
