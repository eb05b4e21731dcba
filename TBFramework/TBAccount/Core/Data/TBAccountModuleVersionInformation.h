#pragma once

#include "TBFramework/TBBase/RuntimeData/IModuleVersionInformation.h"

namespace TB::Account::Core::Data {

// The account module's version record: its information record type and changelog.
class TBAccountModuleVersionInformation : public Base::IModuleVersionInformation {
public:
    std::string TargetModuleInformationType() const override { return "AccountInformationData"; }
    std::string ChangelogPath() const override { return "Assets/TBFramework/TBAccount/changelog.txt"; }
};

}  // namespace TB::Account::Core::Data
