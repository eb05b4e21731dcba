/*
 * Builds the environment lookup by expanding the marker list into template arguments of
 * MarkerFamily, so Create and ClassNames both follow that one list.
 */
#include "TBFramework/TBBase/Build/IBuildEnvironment.h"

namespace TB::Deploy::BuildEnvironment {
namespace {

using Family = TB::Base::MarkerFamily<IBuildEnvironment TB_DEPLOY_BUILD_ENVIRONMENT_MARKERS(TB_MARKER_TEMPLATE_ARGUMENT)>;

}  // namespace

std::shared_ptr<const IBuildEnvironment> IBuildEnvironment::Create(std::string_view className) { return Family::Create(className); }

std::span<const std::string_view> IBuildEnvironment::ClassNames() { return Family::Names; }

}  // namespace TB::Deploy::BuildEnvironment
