/*
 * Builds the runtime core data in layers: defaults, then the resource, then the developer's local
 * settings, then, on a multi-platform Android build, values of the installed app. A later layer
 * wins over an earlier one. Trouble with the resource ends the work with a default record, while
 * trouble with the local settings only drops that layer. The settings path is shared by the whole
 * process, so it must be set before the first read that should use it.
 */
#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"

#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "TBFramework/TBBase/Native/TBBaseAndroidBuildToolHelper.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"

namespace TB::Base {
namespace {

struct DataState {
    std::string localSettingsPath;
};

DataState& State() {
    static DataState state;
    // Registered on the first use of the state. Assigning a fresh DataState clears the whole
    // struct, so a field added later is reset too.
    static const engine::StaticStateReset reset("TB::Base::TBBaseData", [] { State() = DataState{}; });
    return state;
}

std::string ResolveLocalSettingsPath() {
    if (!State().localSettingsPath.empty()) return State().localSettingsPath;
    const char* fromEnvironment = std::getenv(TBBaseData::LocalSettingsEnvironmentVariable);
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    // Empty then means that no local settings are wanted.
    return fromEnvironment != nullptr ? std::string(fromEnvironment) : std::string();
}

// The local settings as a JSON object, or nothing (with a log line) when there are none to use.
std::optional<engine::JsonDocument> LoadLocalSettings() {
    const std::string path = ResolveLocalSettingsPath();
    if (path.empty()) return std::nullopt;

    std::string text;
    std::string readError;
    std::error_code code;
    if (!engine::AtomicFile::Read(path, text, &readError, &code)) {
        // A path that leads nowhere is only a warning; a file that exists but cannot be read, for
        // example for lack of permission, is an error.
        if (code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory) {
            TBLogger::LogWarning(TBBaseData::LogTag, "Local settings file not found: " + path);
        } else {
            TBLogger::LogError(TBBaseData::LogTag, "Could not read the local settings file (" + readError + "); ignored.");
        }
        return std::nullopt;
    }

    engine::JsonDocument settings;
    std::string reason;
    if (!engine::Json::TryParseDocument(text, settings, &reason)) {
        // Only the reason without its excerpt is logged, since the excerpt would put part of the
        // file's contents into the log.
        TBLogger::LogError(TBBaseData::LogTag, "The local settings file " + path +
                                                   " is not valid JSON (" + engine::Json::ErrorWithoutExcerpt(reason) + "); ignored.");
        return std::nullopt;
    }
    // Valid JSON may also be an array or a plain value, which has no named members to look up or
    // merge.
    if (!settings.is_object()) {
        TBLogger::LogError(TBBaseData::LogTag, "The local settings file " + path + " must hold a JSON object; ignored.");
        return std::nullopt;
    }
    return settings;
}

void LogMalformedResource(const std::string& reason) {
    TBLogger::LogError(TBBaseData::LogTag, std::string("The resource ") + TBBaseData::BaseRuntimeDataResource +
                                               " could not be read: " + reason +
                                               "; using the default runtime core data.");
}

}  // namespace

void TBBaseData::SetLocalSettingsPath(std::string path) { State().localSettingsPath = std::move(path); }

// Gives only the path that was set, so it is empty when the environment variable is in use.
const std::string& TBBaseData::LocalSettingsPath() { return State().localSettingsPath; }

bool TBBaseData::TryGetLocalSettingsSection(const std::string& name, engine::JsonDocument& out) {
    // The file is read again on each call, so edits are picked up without a restart, at the cost
    // of one read and parse per section.
    const auto settings = LoadLocalSettings();
    if (!settings) return false;
    const auto member = settings->find(name);
    if (member == settings->end()) return false;
    // Copied, because the parsed document ends with this call. On the false paths `out` is
    // untouched.
    out = *member;
    return true;
}

TBBaseRuntimeCoreData TBBaseData::GetRuntimeCoreData() {
    TBLogger::Log(LogTag, "Reading runtime core data.");
    // Cleared first, so that the early returns below give defaults and not the record of a
    // previous call.
    _coreData = TBBaseRuntimeCoreData{};

    std::string unreadable;
    const auto resource = engine::Resources::LoadText(BaseRuntimeDataResource, &unreadable);
    if (!resource) {
        if (!unreadable.empty()) {
            LogMalformedResource(unreadable);
        } else {
            TBLogger::LogWarning(LogTag, std::string("The resource ") + BaseRuntimeDataResource +
                                             " is missing; using the default runtime core data.");
        }
        // Leaves before the local settings and the Android values are applied: without a resource
        // the result is purely the defaults.
        return _coreData;
    }
    _jsonDataString = resource->text();

    // The resource reads straight into the record; the local settings are read over it, so their
    // sections merge key by key and anything else they name replaces the resource's value.
    TBBaseRuntimeCoreData parsed;
    std::string reason;
    std::vector<std::string> mistyped;
    // Parsing goes into a separate record, so a failure halfway cannot leave half-read values in
    // _coreData.
    if (!engine::Json::FromJson(_jsonDataString, parsed, &reason, &mistyped)) {
        LogMalformedResource(reason);
        return _coreData;
    }
    // A section of the wrong kind keeps its defaults, and says so: a module silently switched
    // off is hard to find.
    for (const auto& field : mistyped) {
        TBLogger::LogWarning(LogTag, "The section \"" + field +
                                         "\" of the runtime core data is not a JSON object; its defaults are used.");
    }
    if (auto settings = LoadLocalSettings()) {
        std::vector<std::string> mistypedInSettings;
        // Reading into the already filled record is what merges: settings that name only the build
        // section's platform change that and keep the resource's bundleVersion. The document was
        // checked to be an object when loaded, so only mistyped sections are collected here.
        engine::Json::FromJson(engine::Json::Dump(*settings), parsed, nullptr, &mistypedInSettings);
        for (const auto& field : mistypedInSettings) {
            TBLogger::LogWarning(LogTag, "The section \"" + field + "\" of the local settings is not a JSON object; ignored.");
        }
    }
    _coreData = std::move(parsed);

    // One Android package serves several channels; the manifest names the channel it was built for.
    if (engine::Application::platform() == engine::RuntimePlatform::Android &&
        TBBaseAndroidBuildToolHelper::IsMultiPlatformBuild()) {
        // Runs after the merge, so these three fields override the local settings as well. The
        // other build fields, bundleVersionCode among them, stay as read.
        auto& build = _coreData.buildInformationData;
        build.bundleIdentifier = engine::Application::identifier();
        build.platform = TBBaseAndroidBuildToolHelper::GetPlatformName();
        build.bundleVersion = engine::Application::version();
    }
    return _coreData;
}

}  // namespace TB::Base
