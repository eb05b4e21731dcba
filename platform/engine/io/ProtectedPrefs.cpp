/*
 * Encrypts text with AES-256-GCM under a key from KeyStore and binds each result to its entry
 * name. SetString seals a value before handing it to PlayerPrefs, and GetString fetches the entry
 * back and opens it. SealValue and OpenValue do the same for text the caller stores itself.
 * PlayerPrefs holds the entries in memory, so a change made here reaches the disk with the next
 * PlayerPrefs save.
 */
#include "engine/io/ProtectedPrefs.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/diagnostics/Debug.h"
#include "engine/io/KeyStore.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Base64.h"

namespace engine {
namespace {

// Stands in clear text before the Base64 and is how sealed text is told from plain. If it changed,
// entries already stored would be taken for plain text.
constexpr std::string_view kPrefix = "sealed:v1:";
// Seal and Open both cut the bytes by these two sizes: a 5-byte value becomes 12 + 5 + 16 = 33
// bytes before Base64.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

// Lets Context free the cipher state on every early return in Seal and Open.
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// One alias serves every entry, so it is the name passed to Seal, not the key, that tells entries
// apart. On false the callers log or drop `error`.
bool GetKey(KeyStore::Key& key, std::string& error) {
    return KeyStore::Current()->GetOrCreateKey(ProtectedPrefs::KeyAlias, key, &error);
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// nonce | ciphertext | tag, with the entry name as associated data.
std::optional<std::string> Seal(const KeyStore::Key& key, std::string_view name, std::string_view plain) {
    std::array<unsigned char, kNonceSize> nonce{};
    // GCM must not use a nonce twice under one key, so each call draws a new one. Sealing the same
    // value twice therefore gives different text.
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) return std::nullopt;
    Context context(EVP_CIPHER_CTX_new());
    if (!context) return std::nullopt;
    std::vector<unsigned char> out(kNonceSize + plain.size() + kTagSize);
    std::copy(nonce.begin(), nonce.end(), out.begin());
    int length = 0;
    int total = 0;
    // The order matters: choose the cipher, set the nonce length, then give key and nonce. The
    // name goes in with a null output, which makes it authenticated but not encrypted, and must
    // come before the value.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.data(), nonce.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &length, Bytes(name), static_cast<int>(name.size())) != 1 ||
        EVP_EncryptUpdate(context.get(), out.data() + kNonceSize, &length, Bytes(plain),
                          static_cast<int>(plain.size())) != 1)
        return std::nullopt;
    // Each update overwrites `length`, so this is the ciphertext's count and not the name's.
    total = length;
    // GCM adds no bytes here, but the tag can be read only after this call.
    if (EVP_EncryptFinal_ex(context.get(), out.data() + kNonceSize + total, &length) != 1) return std::nullopt;
    total += length;
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, out.data() + kNonceSize + total) != 1)
        return std::nullopt;
    out.resize(kNonceSize + total + kTagSize);
    return std::string(kPrefix) + Base64::Encode(std::span<const uint8_t>(out.data(), out.size()));
}

// The caller must have checked IsSealed: substr throws on text shorter than the prefix.
std::optional<std::string> Open(const KeyStore::Key& key, std::string_view name, std::string_view sealed) {
    const auto bytes = Base64::Decode(sealed.substr(kPrefix.size()));
    // Keeps the subtraction below from wrapping: 28 bytes is a sealed empty value, 27 is refused.
    if (!bytes || bytes->size() < kNonceSize + kTagSize) return std::nullopt;
    const std::size_t cipherSize = bytes->size() - kNonceSize - kTagSize;
    Context context(EVP_CIPHER_CTX_new());
    if (!context) return std::nullopt;
    // A copy, because the control call takes a non-const pointer and `bytes` is const.
    std::vector<unsigned char> tag(bytes->end() - kTagSize, bytes->end());
    std::string plain(cipherSize, '\0');
    int length = 0;
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.data(), bytes->data()) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &length, Bytes(name), static_cast<int>(name.size())) != 1 ||
        EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                          bytes->data() + kNonceSize, static_cast<int>(cipherSize)) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1)
        return std::nullopt;
    int tail = 0;
    // The tag check: a wrong key, another entry's value or an altered one fails here.
    if (EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + length, &tail) != 1)
        return std::nullopt;
    // Reached only once the tag matched; until then `plain` holds unverified bytes and must not
    // leave this function.
    return plain;
}

}  // namespace

// Looks at the prefix alone; the text may still fail to open.
bool ProtectedPrefs::IsSealed(const std::string& stored) { return stored.starts_with(kPrefix); }

// OpenValue needs the same name again, so a renamed entry must be opened under its old name and
// sealed anew.
std::optional<std::string> ProtectedPrefs::SealValue(const std::string& name, const std::string& value) {
    KeyStore::Key secret{};
    std::string error;
    if (!GetKey(secret, error)) {
        Debug::LogError(fmt::format("ProtectedPrefs: \"{}\" cannot be sealed, there is no key ({})", name, error));
        return std::nullopt;
    }
    auto sealed = Seal(secret, name, value);
    if (!sealed) Debug::LogError(fmt::format("ProtectedPrefs: \"{}\" cannot be sealed, sealing failed", name));
    return sealed;
}

std::optional<std::string> ProtectedPrefs::OpenValue(const std::string& name, const std::string& sealed) {
    KeyStore::Key secret{};
    std::string error;
    // Text without the prefix is refused before the key store is asked.
    if (!IsSealed(sealed) || !GetKey(secret, error)) {
        Debug::LogWarning(fmt::format("ProtectedPrefs: \"{}\" cannot be opened", name));
        return std::nullopt;
    }
    auto plain = Open(secret, name, sealed);
    if (!plain) Debug::LogWarning(fmt::format("ProtectedPrefs: \"{}\" does not open (altered, moved or sealed under another key)", name));
    return plain;
}

// On false the entry keeps whatever it held before. The new nonce makes the stored text differ
// each time, so even an unchanged value marks the preferences for saving.
bool ProtectedPrefs::SetString(const std::string& key, const std::string& value) {
    KeyStore::Key secret{};
    std::string error;
    if (!GetKey(secret, error)) {
        Debug::LogError(fmt::format("ProtectedPrefs: the entry \"{}\" is not stored, there is no key ({})", key, error));
        return false;
    }
    auto sealed = Seal(secret, key, value);
    if (!sealed) {
        Debug::LogError(fmt::format("ProtectedPrefs: the entry \"{}\" is not stored, sealing failed", key));
        return false;
    }
    PlayerPrefs::SetString(key, *sealed);
    return true;
}

// The default answers for a missing entry, a missing key and a value that does not open; in the
// last two cases the stored text stays in place.
std::string ProtectedPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    if (!PlayerPrefs::HasKey(key)) return defaultValue;
    const std::string stored = PlayerPrefs::GetString(key, "");
    if (!IsSealed(stored)) {
        // Written in the clear by an earlier version: sealed now, kept as it was if that fails.
        if (!stored.empty()) SetString(key, stored);
        return stored;
    }
    KeyStore::Key secret{};
    std::string error;
    if (!GetKey(secret, error)) {
        Debug::LogWarning(fmt::format("ProtectedPrefs: the entry \"{}\" cannot be opened, there is no key ({})", key, error));
        return defaultValue;
    }
    auto plain = Open(secret, key, stored);
    if (!plain) {
        Debug::LogWarning(fmt::format("ProtectedPrefs: \"{}\" does not open (altered, moved or sealed under another "
                                      "key); it is ignored",
                                      key));
        return defaultValue;
    }
    return *plain;
}

}  // namespace engine
