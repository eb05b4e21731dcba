/*
 * Builds the deployment description from ready markers or from platform and plan names, which the
 * marker types' Create functions turn into objects.
 */
#include "TBFramework/TBBase/Build/DeploymentInfo.h"

#include <utility>

namespace TB::Base {

// A null platform or plan is replaced by its Unknown marker, while the environment is stored as
// given, without such a fallback.
DeploymentInfo::DeploymentInfo(PlatformMarker platform, PlanMarker plan, EnvironmentMarker environment)
    : Platform(platform ? std::move(platform) : std::make_shared<const Runtime::Platforms::Unknown>()),
      Environment(std::move(environment)),
      Plan(plan ? std::move(plan) : std::make_shared<const Deploy::Plans::Unknown>()) {}

DeploymentInfo::DeploymentInfo(std::string_view platformName, std::string_view planName, EnvironmentMarker environment)
    : Platform(Runtime::Platforms::IPlatform::Create(platformName)),
      Environment(std::move(environment)),
      Plan(Deploy::Plans::IPlan::Create(planName)) {}

// Names all three markers, since the constructor would not fill in the environment.
DeploymentInfo DeploymentInfo::Default() {
    return DeploymentInfo(std::make_shared<const Runtime::Platforms::Unknown>(),
                          std::make_shared<const Deploy::Plans::Unknown>(),
                          std::make_shared<const Deploy::BuildEnvironment::Unknown>());
}

}  // namespace TB::Base
