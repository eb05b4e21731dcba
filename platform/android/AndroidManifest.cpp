/*
 * Holds the meta-data as one process-wide map from key to text, built on first use and emptied by
 * the registered reset.
 */
#include "android/AndroidManifest.h"

#include <map>

#include "engine/core/StaticState.h"

namespace android {
namespace {

std::map<std::string, std::string>& MetaData() {
    static std::map<std::string, std::string> metaData;
    static const engine::StaticStateReset reset("android::AndroidManifest", &AndroidManifest::Clear);
    return metaData;
}

}  // namespace

// Adds the key or overwrites its earlier value.
void AndroidManifest::SetMetaData(const std::string& key, const std::string& value) { MetaData()[key] = value; }

void AndroidManifest::RemoveMetaData(const std::string& key) { MetaData().erase(key); }

std::optional<std::string> AndroidManifest::GetMetaData(const std::string& key) {
    const auto& metaData = MetaData();
    auto it = metaData.find(key);
    if (it == metaData.end()) return std::nullopt;
    // A key stored with an empty text still answers a value, unlike a missing key.
    return it->second;
}

void AndroidManifest::Clear() { MetaData().clear(); }

}  // namespace android
