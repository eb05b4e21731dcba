#include "TBFramework/TBBase/RuntimeData/TBModuleVersionChecker.h"

#include <map>
#include <memory>
#include <vector>

#include "TBFramework/TBBase/RuntimeData/IModuleVersionInformation.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseModuleVersionInformation.h"
#include "engine/core/StaticState.h"
#include "engine/file/FileReader.h"
#include "engine/text/Split.h"

namespace TB::Base {
namespace {

// Every IModuleVersionInformation of this build, in registry order; modules add theirs here.
std::vector<std::unique_ptr<IModuleVersionInformation>> CreateModuleVersionInformations() {
    std::vector<std::unique_ptr<IModuleVersionInformation>> informations;
    informations.push_back(std::make_unique<TBBaseModuleVersionInformation>());
    return informations;
}

std::map<std::string, std::string>& Versions() {
    static std::map<std::string, std::string> versions;
    static const engine::StaticStateReset reset("TB::Base::TBModuleVersionChecker", [] { Versions().clear(); });
    return versions;
}

// The first line starting with "v ", with every "v " in it removed.
std::string ReadChangelogVersion(const std::string& path) {
    std::string text;
    if (!engine::FileReader::Read(path, text)) return std::string();
    for (std::string_view line : engine::Split(text, "\n")) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.starts_with("v ")) continue;
        std::string version;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line.compare(i, 2, "v ") == 0) {
                ++i;
                continue;
            }
            version += line[i];
        }
        return version;
    }
    return std::string();
}

}  // namespace

void TBModuleVersionChecker::GatherModulesVersions() {
    auto& versions = Versions();
    versions.clear();
    for (const auto& information : CreateModuleVersionInformations()) {
        versions[information->TargetModuleInformationType()] = ReadChangelogVersion(information->ChangelogPath());
    }
}

std::string TBModuleVersionChecker::GetModuleVersion(const std::string& informationTypeName) {
    const auto& versions = Versions();
    const auto found = versions.find(informationTypeName);
    return found != versions.end() ? found->second : std::string();
}

}  // namespace TB::Base
