/*
 * Ties the framework's changelog to its switches record; the string must match the type name
 * BaseInformationData exactly.
 */
#include "TBFramework/TBBase/RuntimeData/TBBaseModuleVersionInformation.h"

namespace TB::Base {

std::string TBBaseModuleVersionInformation::TargetModuleInformationType() const { return "BaseInformationData"; }

std::string TBBaseModuleVersionInformation::ChangelogPath() const { return "Assets/TBFramework/TBBase/changelog.txt"; }

}  // namespace TB::Base
