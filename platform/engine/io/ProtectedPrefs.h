#pragma once

#include <optional>
#include <string>

namespace engine {

// Credentials kept among the preferences. Each value is sealed with AES-256-GCM under the key
// store's "PlayerPrefs" key and bound to its own entry name, so the preferences file holds no
// credential in the clear, and a sealed value copied under another name, altered, or sealed
// under a lost key does not open. The entries live in PlayerPrefs and are saved with it.
// Main thread only.
class ProtectedPrefs {
public:
    static constexpr const char* KeyAlias = "PlayerPrefs";

    // Seals and stores `value`; false (logged, nothing stored) when no key can be had: a
    // credential is never stored in the clear.
    static bool SetString(const std::string& key, const std::string& value);

    // The value, or `defaultValue` when the entry is missing or does not open (logged, naming
    // the entry only). A value an earlier version stored in the clear is answered as it is and
    // sealed in place, to be written at the next PlayerPrefs::Save.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    // A credential kept inside a larger stored value (a record's token field): `value` sealed and
    // bound to `name` as SetString would store it, without storing it; none (logged) when no key
    // can be had. OpenValue answers what SealValue sealed under the same name, none when it does
    // not open (logged, naming the entry only).
    static std::optional<std::string> SealValue(const std::string& name, const std::string& value);
    static std::optional<std::string> OpenValue(const std::string& name, const std::string& sealed);

    // Whether `stored` is in the sealed form (for tests and checks of the file).
    static bool IsSealed(const std::string& stored);
};

}  // namespace engine
