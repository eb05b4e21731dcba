/*
 * Mounts a size-limited tmpfs on a folder and lets a test exhaust it, empty it or switch it to
 * read-only. The constructor records success or an error text instead of throwing on a failed
 * mount, and the destructor unmounts only what was mounted.
 */
#include "engine/testing/TmpfsMount.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace engine::testing {
namespace {

constexpr const char* FillingName = ".filling";

std::string Failure(const std::string& what, int code) { return what + ": " + std::strerror(code); }

}  // namespace

TmpfsMount::TmpfsMount(std::filesystem::path folder, std::size_t bytes) : _folder(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error) {
        _error = "cannot create " + _folder.string() + ": " + error.message();
        return;
    }
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", _folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        // errno is copied first because building the message allocates and may change it.
        const int code = errno;
        _error = Failure("mount -t tmpfs -o " + options + " on " + _folder.string(), code);
        return;
    }
    _mounted = true;
}

TmpfsMount::~TmpfsMount() {
    // Lazily: a file a test left open must not keep the folder mounted.
    if (_mounted) ::umount2(_folder.c_str(), MNT_DETACH);
}

// Requires Mounted(): without the mount the folder is an ordinary one and the filling lands on the
// disk behind it.
bool TmpfsMount::Fill() {
    const std::string path = (_folder / FillingName).string();
    // O_APPEND makes a repeated Fill grow the file; writing from the start would only overwrite
    // blocks it already holds.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int code = errno;
        _error = Failure("cannot create the filling", code);
        return false;
    }
    // Big pieces first, then single bytes for what is left of the last page.
    static const char block[4096] = {};
    for (std::size_t piece : {sizeof block, std::size_t{1}}) {
        while (::write(fd, block, piece) > 0) {
        }
    }
    // This is the errno of the write that ended the single-byte loop, read before close can
    // replace it.
    const int code = errno;
    const bool full = code == ENOSPC;
    if (!full) _error = Failure("filling the disk stopped early", code);
    ::close(fd);
    return full;
}

void TmpfsMount::Free() { ::unlink((_folder / FillingName).c_str()); }

bool TmpfsMount::SetReadOnly(bool readOnly) {
    // A remount replaces the mount's flags, so nosuid and nodev are given again to keep them.
    if (::mount(nullptr, _folder.c_str(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0),
                nullptr) != 0) {
        const int code = errno;
        _error = Failure(readOnly ? "remounting read-only" : "remounting writable", code);
        return false;
    }
    return true;
}

}  // namespace engine::testing
