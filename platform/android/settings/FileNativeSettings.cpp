#include "android/settings/FileNativeSettings.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "android/Backends.h"
#include "engine/core/Application.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/text/Json.h"

namespace android {
namespace {

constexpr const char* LogPrefix = "TBBaseAndroidSettings: ";

}  // namespace

std::shared_ptr<FileNativeSettings> FileNativeSettings::Current() {
    return std::dynamic_pointer_cast<FileNativeSettings>(Backends::Settings());
}

bool FileNativeSettings::GetBoolean(const std::string& key, bool defaultValue) {
    EnsureLoaded();
    const auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}

void FileNativeSettings::SetBoolean(const std::string& key, bool value) {
    EnsureLoaded();
    _values[key] = value;
    Save();
}

const std::map<std::string, bool>& FileNativeSettings::Values() {
    EnsureLoaded();
    return _values;
}

void FileNativeSettings::EnsureLoaded() {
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
    std::vector<std::string> repeatedKeys;
    if (!engine::Json::TryParseDocument(text, document, nullptr, &repeatedKeys) || !document.is_object()) {
        setAside("not a JSON object");
        return;
    }
    // The last of a repeated key is read; the file as it was is kept before a save replaces it.
    bool rewrite = false;
    if (!repeatedKeys.empty()) {
        std::string copyError;
        std::filesystem::path kept;
        const bool copied = engine::AtomicFile::WriteAside(_file, ".damaged", text, &kept, &copyError);
        engine::Debug::LogError(std::string(LogPrefix) + _file.string() + " names " + engine::Json::QuotePlaces(repeatedKeys) +
                                " more than once; the last is read" +
                                (copied ? " and the file as it was is kept as " + kept.string()
                                        : ", and it could not be copied aside (" + copyError + "), so it is not saved over"));
        // Written again at once, each key once, so the next start copies nothing more.
        if (!copied) _file.clear();
        rewrite = copied;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) _values[key] = value.get<bool>();
    }
    if (rewrite) Save();
}

void FileNativeSettings::Save() {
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
