/*
 * Looks names up through the marker families and replaces a null result with that family's
 * Unknown, so callers need no null check. The plan lookup that ignores case walks the class names
 * itself, because Create matches exactly.
 */
#include "TBFramework/TBBase/Build/TBDeployRuntimeUtils.h"

#include "engine/text/Utf.h"

namespace TB::Base {

std::shared_ptr<const Runtime::Platforms::IPlatform> TBDeployRuntimeUtils::GetPlatform(std::string_view name) {
    auto platform = Runtime::Platforms::IPlatform::Create(name);
    return platform ? platform : std::make_shared<const Runtime::Platforms::Unknown>();
}

std::shared_ptr<const Deploy::Plans::IPlan> TBDeployRuntimeUtils::GetPlan(std::string_view name) {
    auto plan = Deploy::Plans::IPlan::Create(name);
    return plan ? plan : std::make_shared<const Deploy::Plans::Unknown>();
}

std::shared_ptr<const Deploy::BuildEnvironment::IBuildEnvironment> TBDeployRuntimeUtils::GetBuildEnvironment(
    std::string_view name) {
    auto environment = Deploy::BuildEnvironment::IBuildEnvironment::Create(name);
    return environment ? environment : std::make_shared<const Deploy::BuildEnvironment::Unknown>();
}

std::shared_ptr<const Deploy::Plans::IPlan> TBDeployRuntimeUtils::GetPlanFromDifferentStringFormat(
    std::string_view name) {
    for (const std::string_view className : Deploy::Plans::IPlan::ClassNames()) {
        // Create gets the class's own spelling, not the caller's: "AMAZONFREETIME" matches
        // AmazonFreeTime here, whereas Create would return null for it.
        if (engine::Utf::EqualsIgnoreCaseAscii(className, name)) return Deploy::Plans::IPlan::Create(className);
    }
    return std::make_shared<const Deploy::Plans::Unknown>();
}

}  // namespace TB::Base
