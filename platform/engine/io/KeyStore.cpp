/*
 * Hands out 32-byte keys by name, through whichever backend is installed or, by default, one that
 * keeps each key in a file. The file backend checks the name, makes the folder private, and then
 * either returns the stored key or makes, stores and returns a new one. A key file of the wrong
 * size is moved aside before a new key takes its place, and a new key reaches the caller only once
 * it has been written.
 */
#include "engine/io/KeyStore.h"

#include <system_error>

#include <fmt/format.h>
#include <openssl/rand.h>

#include "engine/core/Application.h"
#include "engine/core/BackendSlot.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/AtomicFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The slot is made on first use, with FileKeyStore as its default, and the registered reset clears
// it along with the other static state.
BackendSlot<KeyStore>& Slot() {
    static BackendSlot<KeyStore> slot(&MakeBackend<KeyStore, FileKeyStore>);
    static const StaticStateReset reset("engine::KeyStore", [] { slot.Reset(); });
    return slot;
}

// Returns false so that a caller can set the message and leave in one statement; a null `error` is
// allowed.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// The folder must be ours alone before a key goes into it.
bool MakePrivateFolder(const fs::path& folder, std::string* error) {
    std::string why;
    if (!AtomicFile::CreateFolders(folder, &why)) return Fail(error, fmt::format("cannot make {} ({})", folder.string(), why));
    // One that was there already is made private too.
    std::error_code ec;
    // CreateFolders leaves an existing folder as it is, so its mode is set here. `replace` takes
    // away every bit that is not the owner's, where `add` would leave access for others standing.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec) return Fail(error, fmt::format("cannot make {} private ({})", folder.string(), ec.message()));
    return true;
}

}  // namespace

// The alias becomes part of a file name. With no '/' allowed and no leading '.', neither "../x"
// nor ".." gets through, so the key file stays inside its folder; "db.main-1" is accepted.
bool KeyStore::IsValidAlias(std::string_view alias) {
    if (alias.empty() || alias.size() > 64 || alias.front() == '.') return false;
    for (char c : alias) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::shared_ptr<KeyStore> KeyStore::Current() { return Slot().Get(); }

void KeyStore::Install(std::shared_ptr<KeyStore> backend) { Slot().Install(std::move(backend)); }

bool FileKeyStore::GetOrCreateKey(std::string_view alias, Key& key, std::string* error) {
    if (!IsValidAlias(alias)) return Fail(error, fmt::format("\"{}\" is no key name", alias));
    fs::path folder = _folder;
    // The looked-up folder stays in a local and `_folder` stays empty, so a later change of the
    // data path takes effect on the next call.
    if (folder.empty()) {
        const std::string data = Application::persistentDataPath();
        if (data.empty()) return Fail(error, "Application::persistentDataPath() is not set");
        folder = fs::path(data) / "KeyStore";
    }
    if (!MakePrivateFolder(folder, error)) return false;
    const fs::path file = folder / (std::string(alias) + ".key");

    std::error_code ec;
    if (fs::exists(file, ec)) {
        std::string bytes;
        std::string readError;
        // A file that exists but cannot be read ends the call: making a new key here would replace
        // one that may still be good.
        if (!AtomicFile::Read(file, bytes, &readError))
            return Fail(error, fmt::format("cannot read the key {} ({})", file.string(), readError));
        if (bytes.size() == key.size()) {
            std::copy(bytes.begin(), bytes.end(), key.begin());
            return true;
        }
        fs::path kept;
        // Must come before the new key is written, since that write would replace the damaged
        // bytes. If they cannot be moved, no new key is made.
        if (!AtomicFile::KeepAside(file, ".corrupt", &kept))
            return Fail(error, fmt::format("the key {} is damaged and cannot be moved aside", file.string()));
        Debug::LogWarning(fmt::format("KeyStore: the key \"{}\" was damaged ({} bytes) and is kept aside as {}; a new "
                                      "key is made and what the old one protected no longer opens",
                                      alias, bytes.size(), kept.filename().string()));
    }

    Key fresh{};
    // RAND_bytes answers 1 only on success; with any other result the buffer must not be used as a
    // key.
    if (RAND_bytes(fresh.data(), static_cast<int>(fresh.size())) != 1)
        return Fail(error, "the system's random source failed");
    std::string writeError;
    // The length is given explicitly, because a random key may contain zero bytes that would end a
    // C string early.
    const std::string_view bytes(reinterpret_cast<const char*>(fresh.data()), fresh.size());
    if (!AtomicFile::Write(file, bytes, &writeError))
        return Fail(error, fmt::format("cannot store the key ({})", writeError));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    // Handed over last: a key returned without having been stored would be lost on the next run,
    // along with whatever it had encrypted. On every failure `key` stays as the caller passed it.
    key = fresh;
    return true;
}

}  // namespace engine
