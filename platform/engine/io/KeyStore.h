#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Keys that protect stored credentials. On a phone this is the device's key store; the default
// here keeps each key in a file of its own in a folder only the user may open, apart from the
// preferences file, so the preferences alone (a backup, a copy sent with a bug report) never give
// a credential away. Main thread only.
class KeyStore {
public:
    using Key = std::array<std::uint8_t, 32>;

    virtual ~KeyStore() = default;

    // The key named `alias`, made from the system's random source on first use. False, with
    // `error` saying why, when no key can be had (a bad alias, no data folder, a folder that
    // cannot be written).
    virtual bool GetOrCreateKey(std::string_view alias, Key& key, std::string* error = nullptr) = 0;

    // Aliases are names, never paths: 1 to 64 letters, digits, '.', '_' or '-', not starting
    // with '.'.
    static bool IsValidAlias(std::string_view alias);

    static std::shared_ptr<KeyStore> Current();
    // Null puts the default back.
    static void Install(std::shared_ptr<KeyStore> backend);
};

// Each key is "<folder>/<alias>.key", 32 raw bytes; the folder is made owner-only (0700) and the
// file owner-read-write (0600). The folder defaults to "KeyStore" in
// Application::persistentDataPath(), looked up at each use. A key file of the wrong size is kept
// aside as "<alias>.key.corrupt" and a new key made: what it protected no longer opens, which
// the stores that use it answer like a missing entry.
class FileKeyStore : public KeyStore {
public:
    FileKeyStore() = default;
    explicit FileKeyStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

    bool GetOrCreateKey(std::string_view alias, Key& key, std::string* error = nullptr) override;

private:
    std::filesystem::path _folder;
};

}  // namespace engine
