#include "TBFramework/TBBase/RuntimeData/TBModuleVersionChecker.h"

#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "TBFramework/TBBase/RuntimeData/IModuleVersionInformation.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseModuleVersionInformation.h"
#include "engine/core/StaticState.h"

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
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("v ", 0) != 0) continue;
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
