#pragma once

#include <optional>
#include <string>

namespace android {

// The meta-data of the app's Android manifest, as the build put it there; tests and the runner
// set it. Main thread only.
class AndroidManifest {
public:
    static void SetMetaData(const std::string& key, const std::string& value);
    static void RemoveMetaData(const std::string& key);
    // Empty when the manifest has no such key.
    static std::optional<std::string> GetMetaData(const std::string& key);
    // Forgets every entry. Registered with StaticState.
    static void Clear();
};

}  // namespace android
