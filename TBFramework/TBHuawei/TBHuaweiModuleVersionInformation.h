#pragma once

#include "TBFramework/TBBase/RuntimeData/IModuleVersionInformation.h"

namespace TB::Huawei {

// The Huawei module's version record: its information record type and changelog.
class TBHuaweiModuleVersionInformation : public Base::IModuleVersionInformation {
public:
    std::string TargetModuleInformationType() const override { return "HuaweiInformationData"; }
    std::string ChangelogPath() const override { return "Assets/TBFramework/TBHuawei/changeLog.txt"; }
};

}  // namespace TB::Huawei
