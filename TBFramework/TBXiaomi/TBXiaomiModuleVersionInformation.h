#pragma once

#include "TBFramework/TBBase/RuntimeData/IModuleVersionInformation.h"

namespace TB::Xiaomi {

// The Xiaomi module's version record: its information record type and changelog.
class TBXiaomiModuleVersionInformation : public Base::IModuleVersionInformation {
public:
    std::string TargetModuleInformationType() const override { return "XiaomiInformationData"; }
    std::string ChangelogPath() const override { return "Assets/TBFramework/TBXiaomi/changelog.txt"; }
};

}  // namespace TB::Xiaomi
