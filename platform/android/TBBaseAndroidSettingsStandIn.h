#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// com.tobrik.tbbase.TBBaseAndroidSettings: boolean settings that survive restarts.
//   static boolean getBoolean(String key, boolean defaultValue)
//   static void setBoolean(String key, boolean value)
// The values live in "android/TBBaseAndroidSettings.json" under the persistent data folder, read
// on the first call and written (atomically) by every setBoolean. A damaged file, or what can
// never be read as one (a folder, a FIFO, a file past the read limit), is moved aside to
// "<file>.damaged" (".1", ".2" … after that) with an error logged, and the store starts empty.
class TBBaseAndroidSettingsStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "com.tobrik.tbbase.TBBaseAndroidSettings";
    static constexpr const char* FileName = "android/TBBaseAndroidSettings.json";

    TBBaseAndroidSettingsStandIn();

    // The registered stand-in, for tests; null if a test replaced it with another type.
    static std::shared_ptr<TBBaseAndroidSettingsStandIn> Current();

    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;

    // Scripting: the next call throws java.lang.RuntimeException with this message.
    void FailNext(std::string message) { _failNext = std::move(message); }
    // The stored values, loading them first if no call has yet.
    const std::map<std::string, bool>& Values();

private:
    void EnsureLoaded();
    void Save();

    bool _loaded = false;
    std::filesystem::path _file;  // empty when there is no persistent data folder
    std::map<std::string, bool> _values;
    std::optional<std::string> _failNext;
};

}  // namespace android
