/*
 * Replaces whole files so that a reader of the path meets either the old content or the new. Begin
 * creates a uniquely named temporary in the target's folder, Append fills it, and Commit syncs it,
 * renames it over the target and syncs the folder; a PendingWrite carries the descriptor and both
 * paths between the steps. CopyAside and WriteAside take the same first two steps but end in
 * NameAside, which gives the temporary an unused name instead of the target's. The process id in
 * each temporary's name lets later calls clear what dead processes left.
 */
#include "engine/io/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/file/FileDescriptor.h"

namespace engine {
namespace {

// Shared by every write in the process, so two of them never pick the same number at once, even
// for one path. It is atomic because writes may run on different threads.
std::atomic<unsigned> tempCounter{0};

std::string OsError(int code) { return std::error_code(code, std::generic_category()).message(); }

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string WriteFailure(const std::filesystem::path& path, std::string_view step, int code) {
    return fmt::format("AtomicFile: cannot write '{}': {}: {}", path.string(), step, OsError(code));
}

// write() may take fewer bytes than it was offered: if 10 are offered and 4 taken, the view
// shrinks to the last 6 and the loop goes on. Empty input makes no call and succeeds. The result
// is 0 or the errno.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

// A sync interrupted by a signal has not confirmed anything, so it is repeated; any other failure
// is handed back as its errno.
int FsyncRetrying(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// The process id in "<pid>.<n>", the end of a temporary's name; 0 when it is not that.
pid_t OwnerInSuffix(std::string_view file) {
    // For "4121.7" the dot is at 4 and the answer is 4121. "4121." and ".7" are turned down here,
    // and "41.7.9" below, because its second part "7.9" is not all digits.
    const auto dot = file.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == file.size()) return 0;
    const auto digits = [](std::string_view text) {
        return text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!digits(file.substr(0, dot)) || !digits(file.substr(dot + 1))) return 0;
    // Parsed wider than pid_t so that a number too big for it is refused instead of being cut down
    // to some other process's id. Zero is refused too, since kill() gives it the meaning of a
    // whole process group.
    long long pid = 0;
    const auto [end, ec] = std::from_chars(file.data(), file.data() + dot, pid);
    if (ec != std::errc() || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return 0;
    return static_cast<pid_t>(pid);
}

// The process id in "<name>.tmp.<pid>.<n>", or 0 when `file` is not a temporary of `name`.
pid_t TemporaryOwner(std::string_view file, std::string_view name) {
    // The full name is part of the prefix, so cleaning up for "a.json" leaves the temporaries of
    // "b.json" and of "a.json.bak" alone.
    const std::string prefix = std::string(name) + ".tmp.";
    if (!file.starts_with(prefix)) return 0;
    return OwnerInSuffix(file.substr(prefix.size()));
}

// The process id of a temporary of any file ("<name>.tmp.<pid>.<n>", the name not empty), or 0.
pid_t AnyTemporaryOwner(std::string_view file) {
    // The last marker counts, as a file's own name may contain ".tmp." as well:
    // "x.tmp.old.tmp.77.0" belongs to process 77.
    const auto marker = file.rfind(".tmp.");
    if (marker == std::string_view::npos || marker == 0) return 0;
    return OwnerInSuffix(file.substr(marker + 5));
}

// Only a process that certainly does not exist any more counts as gone; EPERM means it exists.
bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// A bare name such as "save.json" has an empty parent path, which cannot be opened or listed; "."
// stands for the same folder and can.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Without this a rename or link itself may be lost on power failure. Some file systems cannot
// sync a folder (EINVAL); there is nothing more to do on those. 0, or the step that failed.
const char* SyncFolder(const std::filesystem::path& path, int& code) {
    FileDescriptor dir(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) {
        code = errno;
        return "its folder cannot be opened to sync";
    }
    code = FsyncRetrying(dir.get());
    if (code != 0 && code != EINVAL) return "syncing its folder failed";
    // EINVAL ends here too and is cleared, so the caller sees success on file systems that cannot
    // sync a folder.
    code = 0;
    return nullptr;
}

// The names a file kept aside may get: `base`, then `base`.1, .2 and so on.
std::filesystem::path AsideName(const std::string& base, int n) {
    return n == 0 ? std::filesystem::path(base) : std::filesystem::path(fmt::format("{}.{}", base, n));
}

// Gives `from` a second name, the first of the aside names that is free. link() refuses a name
// that is taken, so none is ever replaced, not even one taken meanwhile. 0, or the errno of a
// link that cannot be made here (a folder, a file system without links).
int LinkAside(const std::filesystem::path& from, const std::string& base, std::filesystem::path& chosen) {
    for (int n = 0;; ++n) {
        chosen = AsideName(base, n);
        if (::link(from.c_str(), chosen.c_str()) == 0) return 0;
        // Only a taken name moves on to the next number. On any other error `chosen` holds a name
        // that was not made, and the callers pick a new one with FreeAsideName.
        if (errno != EEXIST) return errno;
    }
}

// Where links cannot be made: the first aside name nothing has, for a rename.
std::filesystem::path FreeAsideName(const std::string& base) {
    std::error_code ec;
    std::filesystem::path candidate = AsideName(base, 0);
    // symlink_status looks at the link itself, so a link pointing nowhere still counts as taken.
    // `n` runs one ahead of the candidate: with `base` and `base`.1 taken, the loop ends on
    // `base`.2.
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)); ++n) {
        candidate = AsideName(base, n);
    }
    return candidate;
}

}  // namespace

namespace {

// CreateFolders, its failure in `why` ("cannot create folder '...': ...").
bool MakeFolders(const std::filesystem::path& folder, std::string& why) {
    // `why` carries no "AtomicFile: " prefix, because CreateFolders adds it while Begin sets the
    // text inside a message that already has one.
    auto fail = [&](const std::filesystem::path& at, std::string_view reason) {
        why = fmt::format("cannot create folder '{}': {}", at.string(), reason);
        return false;
    };
    // From the outermost missing folder in, each made private at once: mkdir's mode passes the umask.
    std::vector<std::filesystem::path> missing;
    std::error_code ec;
    // Walks outward until something exists. For "a/b/c" with only "a" there, `missing` becomes
    // "a/b/c", "a/b". A relative path ends when its parent is empty.
    for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
        const auto status = std::filesystem::status(at, ec);
        if (std::filesystem::exists(status)) {
            if (!std::filesystem::is_directory(status)) return fail(at, OsError(ENOTDIR));
            break;
        }
        missing.push_back(at);
        // The root is its own parent, so without this the walk would never end there.
        if (at == at.parent_path()) break;
    }
    // Reverse order makes the outer folder first, since mkdir makes one level only. EEXIST is
    // accepted because another process may have made the folder meanwhile, and because a path
    // ending in a slash lists its last folder twice.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return fail(*it, OsError(errno));
        if (::chmod(it->c_str(), 0700) != 0) return fail(*it, OsError(errno));
    }
    return true;
}

}  // namespace

bool AtomicFile::CreateFolders(const std::filesystem::path& folder, std::string* error) {
    std::string why;
    if (MakeFolders(folder, why)) return true;
    SetError(error, "AtomicFile: " + why);
    return false;
}

std::string AtomicFile::DescribeLink(const std::filesystem::path& path) {
    std::error_code ec;
    // symlink_status reads the link itself, where status further down follows it; the second is
    // what shows whether the target exists.
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return {};
    const auto target = std::filesystem::read_symlink(path, ec);
    std::string text = fmt::format("a symbolic link to '{}'", ec ? std::string("?") : target.string());
    if (!std::filesystem::exists(std::filesystem::status(path, ec))) text += ", which does not exist";
    return text;
}

int AtomicFile::RemoveStaleTemporariesUnder(const std::filesystem::path& folder,
                                            std::vector<std::filesystem::path>* removed) {
    const pid_t self = ::getpid();
    int count = 0;
    std::error_code ec;
    // An error while walking ends the loop, and the count so far is still returned: cleaning up is
    // a best effort and reports no failure.
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // is_regular_file follows links, so a link to a file passes it; the second test is what
        // leaves links in place.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        const pid_t owner = AnyTemporaryOwner(it->path().filename().string());
        if (owner == 0 || owner == self || !ProcessIsGone(owner)) continue;
        std::error_code removeError;
        // remove() answers false when the file is already gone, so one that another process
        // cleared first is neither counted nor listed.
        if (!std::filesystem::remove(it->path(), removeError)) continue;
        ++count;
        if (removed) removed->push_back(it->path());
    }
    return count;
}

// Looks only at the folder of `path` itself, not at those inside it. A temporary goes only when
// its name has the exact form, its process is not this one and that process no longer exists.
int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& path) {
    if (!path.has_filename()) return 0;
    const std::filesystem::path folder = FolderOf(path);
    const std::string name = path.filename().string();
    const pid_t self = ::getpid();
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t owner = TemporaryOwner(it->path().filename().string(), name);
        if (owner == 0 || owner == self || !ProcessIsGone(owner)) continue;
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

bool AtomicFile::Begin(const std::filesystem::path& path, PendingWrite& out, std::string* error) {
    // A PendingWrite may be used again: whatever it still held is closed and removed first, or its
    // descriptor and temporary would be left with no owner.
    Discard(out);
    // A path such as "saves/" ends in a separator and has no file name to build the temporary's
    // name from.
    if (path.empty() || !path.has_filename()) {
        SetError(error, fmt::format("AtomicFile: cannot write '{}': the path names no file", path.string()));
        return false;
    }
    const std::filesystem::path folder = FolderOf(path);
    std::string folderError;
    if (!MakeFolders(folder, folderError)) {
        SetError(error, fmt::format("AtomicFile: cannot write '{}': {}", path.string(), folderError));
        return false;
    }
    // Checked before anything is created, because the rename in Commit would replace the link
    // itself.
    if (const std::string link = DescribeLink(path); !link.empty()) {
        SetError(error, fmt::format("AtomicFile: cannot write '{}': it is {}; a link is neither followed nor replaced",
                                    path.string(), link));
        return false;
    }

    RemoveStaleTemporaries(path);

    // O_EXCL plus a per-process counter keeps concurrent writers of the same file apart.
    std::filesystem::path tempPath;
    int fd = -1;
    // The temporary lies in the target's folder since rename() cannot cross file systems. Process
    // 4121 writing "a.json" may get "a.json.tmp.4121.0"; if that exists, the next counter value is
    // tried. Other errors would only repeat, so they end the loop.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempPath = folder / fmt::format("{}.tmp.{}.{}", path.filename().string(), ::getpid(), tempCounter++);
        fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        SetError(error, WriteFailure(path, fmt::format("cannot create temporary file '{}'", tempPath.string()), errno));
        return false;
    }
    // The owner's alone, whatever the umask; a file it replaces keeps what its owner may do.
    mode_t mode = 0600;
    struct stat previous {};
    // The mask keeps the owner's bits only: 0644 becomes 0600 and 0755 becomes 0700. Even a
    // read-only 0400 can be carried over, because the descriptor is already open for writing and a
    // later change of mode does not affect it.
    if (::stat(path.c_str(), &previous) == 0 && S_ISREG(previous.st_mode)) mode = previous.st_mode & S_IRWXU;
    ::fchmod(fd, mode);
    // `out` is filled only once everything has succeeded, so after a failed Begin it is empty and
    // IsOpen() is false.
    out._fd = fd;
    out._temporary = std::move(tempPath);
    out._target = path;
    return true;
}

bool AtomicFile::Append(PendingWrite& write, std::string_view bytes, std::string* error) {
    // Also the answer after an earlier failure, since Discard resets the descriptor; a caller that
    // ignores one failed Append cannot go on to commit a file with a gap.
    if (write._fd < 0) {
        SetError(error, "AtomicFile: nothing is being written");
        return false;
    }
    if (const int code = WriteAll(write._fd, bytes)) {
        // The message has to be built before Discard, which clears the target path it names.
        SetError(error, WriteFailure(write._target, "write failed", code));
        Discard(write);
        return false;
    }
    return true;
}

bool AtomicFile::Commit(PendingWrite& write, std::string* error) {
    if (write._fd < 0) {
        SetError(error, "AtomicFile: nothing is being written");
        return false;
    }
    const std::filesystem::path path = write._target;
    // Descriptor and names move into locals, leaving `write` empty whatever happens next. Its
    // destructor then has nothing to close or unlink, and the lambda below does the cleaning up
    // for every failure before the rename.
    FileDescriptor file(std::exchange(write._fd, -1));
    const std::filesystem::path tempPath = std::exchange(write._temporary, {});
    write._target.clear();
    auto fail = [&](std::string_view step, int code) {
        SetError(error, WriteFailure(path, step, code));
        if (file.get() >= 0) file.Close();
        ::unlink(tempPath.c_str());
        return false;
    };
    // The content must be on disk before the name points to it; otherwise a power failure after
    // the rename could leave the new name on an empty or partial file.
    if (const int code = FsyncRetrying(file.get())) return fail("fsync failed", code);
    // Some file systems report a failed write only on close, so its result is checked while the
    // old file is still in place.
    if (const int code = file.Close()) return fail("close failed", code);
    if (::rename(tempPath.c_str(), path.c_str()) != 0) return fail("rename failed", errno);

    // From here the old content is gone, so a failure no longer goes through `fail`. False now
    // means that the new content is in place but its name might not survive a power failure.
    int code = 0;
    if (const char* step = SyncFolder(path, code)) {
        SetError(error, WriteFailure(path, fmt::format("new content is in place but {}", step), code));
        return false;
    }
    return true;
}

// Each field is checked and then reset, so calling this on an empty or already discarded write
// does nothing. The target itself is never touched.
void AtomicFile::Discard(PendingWrite& write) {
    if (write._fd >= 0) ::close(write._fd);
    if (!write._temporary.empty()) ::unlink(write._temporary.c_str());
    write._fd = -1;
    write._temporary.clear();
    write._target.clear();
}

AtomicFile::PendingWrite::~PendingWrite() { Discard(*this); }

// The first step that fails stops the chain, with `error` set by that step; the temporary is gone
// by the time `write` leaves scope.
bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    PendingWrite write;
    return Begin(path, write, error) && Append(write, bytes, error) && Commit(write, error);
}

// The new file has already replaced the old one when the comparison is made, so false from the
// later checks does not mean that the previous content is still there. Reading back is bound by
// the limits of Read.
bool AtomicFile::WriteVerified(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    if (!Write(path, bytes, error)) return false;
    std::string back;
    std::string readError;
    if (!Read(path, back, &readError)) {
        if (error) *error = "AtomicFile: " + path.string() + " was written but cannot be read back (" + readError + ")";
        return false;
    }
    if (back != bytes) {
        if (error) *error = "AtomicFile: " + path.string() + " was written but does not read back as written";
        return false;
    }
    return true;
}

std::filesystem::path AtomicFile::LastGoodPath(const std::filesystem::path& path) {
    std::filesystem::path lastGood = path;
    // += joins the text to the file name, giving "save.json.last-good"; /= would make it an entry
    // inside a folder called "save.json".
    lastGood += ".last-good";
    return lastGood;
}

bool AtomicFile::Read(const std::filesystem::path& path, std::string& out, std::string* error,
                      std::error_code* code) {
    if (FileReader::Read(path, out, error, code)) return true;
    if (error) error->insert(0, "AtomicFile: ");
    return false;
}

bool AtomicFile::KeepAside(const std::filesystem::path& path, std::string_view suffix, std::filesystem::path* kept,
                           std::string* error) {
    const std::string base = path.string() + std::string(suffix);
    std::filesystem::path candidate;
    // Linking first and unlinking second means the file has at least one name at every moment, and
    // an earlier kept file is never overwritten.
    if (LinkAside(path, base, candidate) == 0) {
        if (::unlink(path.c_str()) != 0) {
            // Saved at once, because the unlink that takes back the second name may change errno.
            const int code = errno;
            ::unlink(candidate.c_str());
            SetError(error, fmt::format("AtomicFile: cannot move '{}' aside: {}", path.string(), OsError(code)));
            return false;
        }
    } else {
        // A folder, or a file system without links, is renamed instead.
        candidate = FreeAsideName(base);
        std::error_code ec;
        // Reached after any failed link, a missing `path` included; it is then this rename's error
        // that the caller gets.
        std::filesystem::rename(path, candidate, ec);
        if (ec) {
            SetError(error, fmt::format("AtomicFile: cannot move '{}' aside: {}", path.string(), ec.message()));
            return false;
        }
    }
    if (kept) *kept = candidate;
    return true;
}

bool AtomicFile::CopyAside(const std::filesystem::path& path, std::string_view suffix, std::filesystem::path* kept,
                           std::string* error) {
    auto fail = [&](std::string_view step, int code) {
        SetError(error, fmt::format("AtomicFile: cannot copy '{}' aside: {}: {}", path.string(), step, OsError(code)));
        return false;
    };
    FileDescriptor source(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (source.get() < 0) return fail("open failed", errno);
    struct stat info {};
    // Asked of the open descriptor, not of the path, so the file that is checked is the very one
    // that is read, even if the path is replaced meanwhile.
    if (::fstat(source.get(), &info) != 0) return fail("stat failed", errno);
    if (!S_ISREG(info.st_mode)) return fail("it is not a file", EINVAL);

    // The temporary is one of the file's own, so a copy cut short by a crash is cleared like a
    // save cut short.
    PendingWrite copy;
    // Begin gets `path` although `path` is never written to: this names the temporary after it,
    // gives the copy the original's owner permissions, and refuses a path that is a symbolic link.
    if (!Begin(path, copy, error)) return false;
    // Copied piece by piece, so memory use does not grow with the size of the file.
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(source.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            // Kept before Discard, whose close and unlink may overwrite errno.
            const int code = errno;
            Discard(copy);
            return fail("read failed", code);
        }
        if (count == 0) break;
        // Append has already discarded the copy and filled in `error`.
        if (!Append(copy, std::string_view(buffer, static_cast<size_t>(count)), error)) return false;
    }
    return NameAside(copy, path, suffix, "copy", kept, error);
}

bool AtomicFile::WriteAside(const std::filesystem::path& path, std::string_view suffix, std::string_view bytes,
                            std::filesystem::path* kept, std::string* error) {
    PendingWrite write;
    // As in CopyAside, the temporary is named after `path`, so one left by a crash is cleared by
    // the next write of `path`. `path` itself need not exist.
    return Begin(path, write, error) && Append(write, bytes, error) && NameAside(write, path, suffix, "write", kept, error);
}

bool AtomicFile::NameAside(PendingWrite& write, const std::filesystem::path& path, std::string_view suffix,
                           std::string_view what, std::filesystem::path* kept, std::string* error) {
    auto fail = [&](std::string_view step, int code) {
        SetError(error, fmt::format("AtomicFile: cannot {} '{}' aside: {}: {}", what, path.string(), step, OsError(code)));
        return false;
    };
    // A copy, as `write` keeps its own until the file has its final name: each Discard on the way
    // needs it to remove the temporary.
    const std::filesystem::path temporary = write._temporary;
    // Taken out of `write` so that Discard does not close the same descriptor a second time.
    FileDescriptor written(std::exchange(write._fd, -1));
    if (const int code = FsyncRetrying(written.get())) {
        Discard(write);
        return fail("fsync failed", code);
    }
    if (const int code = written.Close()) {
        Discard(write);
        return fail("close failed", code);
    }

    const std::string base = path.string() + std::string(suffix);
    std::filesystem::path candidate;
    // After a link the content has two names and the temporary one is dropped; the rename below
    // does both at once.
    if (LinkAside(temporary, base, candidate) == 0) {
        ::unlink(temporary.c_str());
    } else {
        candidate = FreeAsideName(base);
        if (::rename(temporary.c_str(), candidate.c_str()) != 0) {
            const int code = errno;
            Discard(write);
            return fail("rename failed", code);
        }
    }
    // The temporary name is no longer in use, so it is forgotten here, before the destructor of
    // `write` could try to unlink it.
    write._temporary.clear();
    write._target.clear();
    int code = 0;
    if (const char* step = SyncFolder(candidate, code)) {
        // Its name might not outlive a power failure: the caller is told there is no copy.
        ::unlink(candidate.c_str());
        return fail(step, code);
    }
    if (kept) *kept = candidate;
    return true;
}

}  // namespace engine
