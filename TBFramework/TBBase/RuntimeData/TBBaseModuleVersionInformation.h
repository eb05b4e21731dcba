#pragma once

#include "TBFramework/TBBase/RuntimeData/IModuleVersionInformation.h"

namespace TB::Base {

// The framework root's own changelog.
class TBBaseModuleVersionInformation final : public IModuleVersionInformation {
public:
    std::string TargetModuleInformationType() const override;
    std::string ChangelogPath() const override;
};

}  // namespace TB::Base
