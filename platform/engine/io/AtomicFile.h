#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/file/FileReader.h"

namespace engine {

// Crash-safe whole-file writes, and the one whole-file read beside them. Every save file and
// preference file of the app goes through here, so a crash or a full disk never leaves a
// half-written file behind.
//
// What it writes is the user's alone, whatever the process's umask: a new file is readable and
// writable by its owner only (0600), a file it replaces keeps its owner's permissions and never
// grants the group or others any, and a folder it makes is its owner's only (0700). A symbolic
// link where a file is to be written is never followed (it might lead anywhere) nor replaced (it
// is someone's choice): the write is refused and says where the link points.
class AtomicFile {
public:
    // Writes `bytes` to a temporary file beside `path`, syncs it, renames it over `path` and
    // syncs the folder. Missing parent folders are created. On failure the previous file is
    // left as it was, the temporary file is removed and `error` (if given) names the path and
    // the OS error. Stale temporaries of `path` are removed first (RemoveStaleTemporaries).
    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);
    // Write, then reads the file back: false, with `error` saying why, when it does not hold
    // `bytes` (a failing disk, someone else's write in between).
    static bool WriteVerified(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);
    // Where the last good generation of a file kept through its writes lies: `path` + ".last-good".
    static std::filesystem::path LastGoodPath(const std::filesystem::path& path);

    // Makes the missing folders of `folder`, each its owner's only (0700); folders that exist
    // stay as they are. False, with `error` saying why, when one cannot be made or `folder` is
    // not a folder.
    static bool CreateFolders(const std::filesystem::path& folder, std::string* error = nullptr);

    // When `path` is a symbolic link: "a symbolic link to '<target>'", with ", which does not
    // exist" when nothing is there; else empty.
    static std::string DescribeLink(const std::filesystem::path& path);

    // The same write in steps, for content that arrives piece by piece (a download): Begin opens
    // the temporary, Append adds bytes, Commit syncs it and moves it over the path, and Discard
    // (or the PendingWrite going away uncommitted) removes it. `path` stays as it was until the
    // commit. A failed step discards the write. The steps may run on any one thread at a time.
    class PendingWrite {
    public:
        PendingWrite() = default;
        ~PendingWrite();
        PendingWrite(const PendingWrite&) = delete;
        PendingWrite& operator=(const PendingWrite&) = delete;
        bool IsOpen() const { return _fd >= 0; }

    private:
        friend class AtomicFile;
        int _fd = -1;
        std::filesystem::path _temporary;
        std::filesystem::path _target;
    };
    static bool Begin(const std::filesystem::path& path, PendingWrite& out, std::string* error = nullptr);
    static bool Append(PendingWrite& write, std::string_view bytes, std::string* error = nullptr);
    static bool Commit(PendingWrite& write, std::string* error = nullptr);
    static void Discard(PendingWrite& write);

    // The one whole-file read (FileReader::Read: its limit, its refusals and IsUnusable), for the
    // files written here; its errors begin "AtomicFile: ".
    static bool Read(const std::filesystem::path& path, std::string& out, std::string* error = nullptr,
                     std::error_code* code = nullptr);
    static constexpr std::size_t MaxReadSize = FileReader::MaxReadSize;
    using ReadError = FileReader::ReadError;
    static const std::error_category& ReadErrorCategory() { return FileReader::ReadErrorCategory(); }
    static bool IsUnusable(const std::error_code& code) { return FileReader::IsUnusable(code); }

    // Moves a file that cannot be used out of the way without ever replacing an earlier one:
    // to `path` + `suffix`, or, when that is taken, `path` + `suffix` + ".1", ".2" and so on. The
    // name it got goes to `kept`. On failure the file stays where it was and `error` says why.
    static bool KeepAside(const std::filesystem::path& path, std::string_view suffix, std::filesystem::path* kept = nullptr,
                          std::string* error = nullptr);

    // Keeps a copy of a file that is still in use but must not be lost when it is next written
    // over (a save file read only in part), under the names KeepAside gives and without ever
    // replacing an earlier one. The copy is written as Write writes (a temporary, synced, then
    // named, with the folder synced), so a crash leaves either the whole copy or none; `path`
    // stays as it is. The name it got goes to `kept`. On failure no copy is left and `error`
    // says why.
    static bool CopyAside(const std::filesystem::path& path, std::string_view suffix, std::filesystem::path* kept = nullptr,
                          std::string* error = nullptr);

    // Keeps `bytes` that were never a file of their own (an unreadable text from the preferences)
    // under the names KeepAside gives `path` + `suffix`, written as CopyAside writes its copy and
    // never replacing an earlier one. The name it got goes to `kept`. On failure nothing is left
    // and `error` says why.
    static bool WriteAside(const std::filesystem::path& path, std::string_view suffix, std::string_view bytes,
                           std::filesystem::path* kept = nullptr, std::string* error = nullptr);

    // Removes the temporaries ("<name>.tmp.<pid>.<n>") that a writer of `path` left behind when
    // its process died in the middle of a save. A temporary whose process is still running (this
    // one included) is never touched: it may be a save in progress. Answers how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& path);
    // The same for every file of `folder` and of the folders inside it (links are not followed),
    // whatever it is a temporary of: the writers that name their files as they go (pictures,
    // recordings) leave temporaries no later write of the same name would clear. The names of
    // those removed go to `removed` when it is given.
    static int RemoveStaleTemporariesUnder(const std::filesystem::path& folder,
                                           std::vector<std::filesystem::path>* removed = nullptr);

private:
    // Syncs and closes the temporary of `write` and gives it the first free of KeepAside's names
    // for `path` + `suffix`, then syncs the folder. On failure nothing is left; `what` names the
    // act in the error ("copy", "write").
    static bool NameAside(PendingWrite& write, const std::filesystem::path& path, std::string_view suffix,
                          std::string_view what, std::filesystem::path* kept, std::string* error);
};

}  // namespace engine
