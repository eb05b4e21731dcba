#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine::testing {

// A small tmpfs mounted on a folder while it lives: a disk that a test can fill up or make
// read-only, so writes fail as they do on a device (as root, permissions stop nothing, a
// read-only mount does). Mounting needs root or CAP_SYS_ADMIN; where it fails, Mounted() is false
// and Error() says why, for the test's skip message.
class TmpfsMount {
public:
    TmpfsMount(std::filesystem::path folder, std::size_t bytes);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool Mounted() const { return _mounted; }
    const std::string& Error() const { return _error; }
    const std::filesystem::path& Folder() const { return _folder; }

    // Takes every free byte with a file of its own; false (with Error) when it could not.
    bool Fill();
    // Removes what Fill wrote.
    void Free();
    // Remounts read-only or writable again; false (with Error) when it could not.
    bool SetReadOnly(bool readOnly);

private:
    std::filesystem::path _folder;
    bool _mounted = false;
    std::string _error;
};

}  // namespace engine::testing
