#pragma once

#include <memory>
#include <string_view>

#include "TBFramework/TBBase/Build/IBuildEnvironment.h"
#include "TBFramework/TBBase/Build/IPlan.h"
#include "TBFramework/TBBase/Build/IPlatform.h"

namespace TB::Base {

// Deployment markers by name; a name without a marker class answers the family's Unknown marker.
class TBDeployRuntimeUtils {
public:
    // Exact, case-sensitive class names.
    static std::shared_ptr<const Runtime::Platforms::IPlatform> GetPlatform(std::string_view name);
    static std::shared_ptr<const Deploy::Plans::IPlan> GetPlan(std::string_view name);
    static std::shared_ptr<const Deploy::BuildEnvironment::IBuildEnvironment> GetBuildEnvironment(std::string_view name);
    // The first plan class whose name matches ignoring (ASCII) case.
    static std::shared_ptr<const Deploy::Plans::IPlan> GetPlanFromDifferentStringFormat(std::string_view name);
};

}  // namespace TB::Base
