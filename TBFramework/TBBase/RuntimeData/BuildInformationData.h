#pragma once

#include <string>
#include <vector>

#include "engine/text/Json.h"

namespace TB::Base {

// Which build this is, as the build tooling wrote it.
struct BuildInformationData {
    std::string commitID;
    std::string platform;  // distribution channel name
    std::string planName;
    std::string environment;
    std::string bundleIdentifier;
    std::string bundleVersion;
    std::string bundleVersionCode;  // the version code as text
    std::string engineVersion;
    std::string defaultLanguage;  // a language name
    std::vector<std::string> supportedLanguages;
};
ENGINE_JSON_RECORD(BuildInformationData, commitID, platform, planName, environment, bundleIdentifier, bundleVersion,
                   bundleVersionCode, engineVersion, defaultLanguage, supportedLanguages)

}  // namespace TB::Base
