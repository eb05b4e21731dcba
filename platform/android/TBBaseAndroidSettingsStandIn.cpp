#include "android/TBBaseAndroidSettingsStandIn.h"

#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "android/AndroidNativeRegistry.h"
#include "engine/core/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Json.h"

namespace android {
namespace {

constexpr const char* LogPrefix = "TBBaseAndroidSettings: ";

}  // namespace

TBBaseAndroidSettingsStandIn::TBBaseAndroidSettingsStandIn() : AndroidNativeClass(ClassName) {}

std::shared_ptr<TBBaseAndroidSettingsStandIn> TBBaseAndroidSettingsStandIn::Current() {
    return AndroidNativeRegistry::FindAs<TBBaseAndroidSettingsStandIn>(ClassName);
}

AndroidValue TBBaseAndroidSettingsStandIn::CallStatic(const std::string& method, const std::vector<AndroidValue>& args) {
    if (method == "getBoolean") {
        RequireArgumentCount(args, 2, method);
        const auto key = Argument<std::string>(args, 0, method);
        const bool defaultValue = Argument<bool>(args, 1, method);
        if (_failNext) throw AndroidJavaException("java.lang.RuntimeException: " + *std::exchange(_failNext, {}));
        EnsureLoaded();
        auto it = _values.find(key);
        return it == _values.end() ? defaultValue : it->second;
    }
    if (method == "setBoolean") {
        RequireArgumentCount(args, 2, method);
        const auto key = Argument<std::string>(args, 0, method);
        const bool value = Argument<bool>(args, 1, method);
        if (_failNext) throw AndroidJavaException("java.lang.RuntimeException: " + *std::exchange(_failNext, {}));
        EnsureLoaded();
        _values[key] = value;
        Save();
        return std::monostate{};
    }
    ThrowNoSuchMethod(method);
}

const std::map<std::string, bool>& TBBaseAndroidSettingsStandIn::Values() {
    EnsureLoaded();
    return _values;
}

void TBBaseAndroidSettingsStandIn::EnsureLoaded() {
    if (_loaded) return;
    _loaded = true;
    const std::string dataPath = engine::Application::persistentDataPath();
    if (dataPath.empty()) {
        engine::Debug::LogWarning(std::string(LogPrefix) + "no persistent data folder; values are kept in memory only");
        return;
    }
    _file = std::filesystem::path(dataPath) / FileName;
    std::error_code error;
    if (!std::filesystem::exists(_file, error)) return;

    // Damaged, or no file at all (a folder, a FIFO, far too large): moved out of the way, never
    // over an earlier damaged copy, and the store starts empty.
    auto setAside = [this](const std::string& why) {
        std::string moveError;
        const bool moved = engine::AtomicFile::KeepAside(_file, ".damaged", nullptr, &moveError);
        engine::Debug::LogError(std::string(LogPrefix) + "damaged " + _file.string() + " (" + why + "), starting empty" +
                                (moved ? "" : " (could not move it aside: " + moveError + ")"));
        if (!moved) _file.clear();
    };
    std::string text;
    std::string readError;
    std::error_code code;
    if (!engine::AtomicFile::Read(_file, text, &readError, &code)) {
        if (engine::AtomicFile::IsUnusable(code)) {
            setAside(readError);
            return;
        }
        // Not damaged, only unreadable now: keep it, and do not overwrite it later either.
        engine::Debug::LogError(std::string(LogPrefix) + readError);
        _file.clear();
        return;
    }
    engine::JsonDocument document;
    if (!engine::Json::TryParseDocument(text, document) || !document.is_object()) {
        setAside("not a JSON object");
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) _values[key] = value.get<bool>();
    }
}

void TBBaseAndroidSettingsStandIn::Save() {
    if (_file.empty()) return;
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : _values) document[key] = value;
    const std::string text = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string error;
    if (!engine::AtomicFile::Write(_file, text, &error)) {
        engine::Debug::LogError(std::string(LogPrefix) + error);
    }
}

}  // namespace android
