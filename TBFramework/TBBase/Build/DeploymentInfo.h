#pragma once

#include <memory>
#include <string_view>

#include "TBFramework/TBBase/Build/IBuildEnvironment.h"
#include "TBFramework/TBBase/Build/IPlan.h"
#include "TBFramework/TBBase/Build/IPlatform.h"

namespace TB::Base {

// One marker of each deployment family. Any of them may be null (see the constructors).
struct DeploymentInfo {
    using PlatformMarker = std::shared_ptr<const Runtime::Platforms::IPlatform>;
    using PlanMarker = std::shared_ptr<const Deploy::Plans::IPlan>;
    using EnvironmentMarker = std::shared_ptr<const Deploy::BuildEnvironment::IBuildEnvironment>;

    PlatformMarker Platform;
    EnvironmentMarker Environment;
    PlanMarker Plan;

    // A missing platform or plan becomes its family's Unknown marker; the environment is kept as given.
    DeploymentInfo(PlatformMarker platform, PlanMarker plan, EnvironmentMarker environment);
    // Exact class names; a name without a marker class leaves that marker null.
    DeploymentInfo(std::string_view platformName, std::string_view planName, EnvironmentMarker environment);

    // The Unknown platform, plan and environment.
    static DeploymentInfo Default();
};

}  // namespace TB::Base
