#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "android/settings/NativeSettings.h"

namespace android {

// The settings in "android/TBBaseAndroidSettings.json" under the persistent data folder, read on
// first use and written (atomically) by every SetBoolean. A damaged file, or what can never be
// read as one (a folder, a FIFO, a file past the read limit), is moved aside to
// "<file>.damaged" (".1", ".2" … after that) with an error logged, and the store starts empty.
// Without a persistent data folder the values live in memory only.
class FileNativeSettings : public NativeSettings {
public:
    static constexpr const char* FileName = "android/TBBaseAndroidSettings.json";

    // The backend in use when it is this one; null when another was installed.
    static std::shared_ptr<FileNativeSettings> Current();

    bool GetBoolean(const std::string& key, bool defaultValue) override;
    void SetBoolean(const std::string& key, bool value) override;

    // The stored values, loading them first if nothing has yet.
    const std::map<std::string, bool>& Values();

private:
    void EnsureLoaded();
    void Save();

    bool _loaded = false;
    std::filesystem::path _file;  // empty when there is none to write
    std::map<std::string, bool> _values;
};

}  // namespace android
