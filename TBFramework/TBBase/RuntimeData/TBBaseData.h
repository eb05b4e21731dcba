#pragma once

#include <string>

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"

namespace TB::Base {

// Reads the build's runtime core data from the "TBBaseRuntimeData" resource.
//
// The committed resource carries no keys, secrets, app ids or tokens. A developer's real values
// live in a local settings file outside the repository, a JSON object of the resource's shape that
// is merged onto the resource before it is read (objects key by key, other values replace). Its
// path is the one given to SetLocalSettingsPath or, when none was given, the environment
// variable QUILLORA_LOCAL_SETTINGS. Nothing of the merged text is ever logged.
class TBBaseData {
public:
    static constexpr const char* BaseRuntimeDataResource = "TBBaseRuntimeData";
    static constexpr const char* LogTag = "<color=orange>TBBaseData</color>";
    static constexpr const char* LocalSettingsEnvironmentVariable = "QUILLORA_LOCAL_SETTINGS";

    // A default record when the resource is missing or malformed; on a multi-platform Android
    // build the bundle identifier, channel and version come from the installed app and its manifest.
    TBBaseRuntimeCoreData GetRuntimeCoreData();

    // Empty falls back to the environment variable. Reset between tests through StaticState.
    static void SetLocalSettingsPath(std::string path);
    static const std::string& LocalSettingsPath();

    // One top-level member of the local settings file (any JSON value), for settings that live
    // outside the runtime core data. False when there is no usable file or no such member.
    static bool TryGetLocalSettingsSection(const std::string& name, engine::JsonDocument& out);

private:
    TBBaseRuntimeCoreData _coreData;
    std::string _jsonDataString;  // the resource text as read, without the local settings
};

}  // namespace TB::Base
