#pragma once

#include <string>

namespace TB::Base {

// Module versions as their changelogs state them. The changelogs exist only in the source tree
// (paths relative to the current folder), so in a shipped app every version is empty.
class TBModuleVersionChecker {
public:
    // Reads every registered module's changelog afresh.
    static void GatherModulesVersions();
    // By the type name of the module's information record ("BaseInformationData"); empty when
    // not gathered or unknown. Reset between tests through StaticState.
    static std::string GetModuleVersion(const std::string& informationTypeName);
};

}  // namespace TB::Base
