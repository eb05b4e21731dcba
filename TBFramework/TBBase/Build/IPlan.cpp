/*
 * Expands the plan marker list into a MarkerFamily, which does the work behind both the lookup and
 * the names.
 */
#include "TBFramework/TBBase/Build/IPlan.h"

namespace TB::Deploy::Plans {
namespace {

using Family = TB::Base::MarkerFamily<IPlan TB_DEPLOY_PLAN_MARKERS(TB_MARKER_TEMPLATE_ARGUMENT)>;

}  // namespace

std::shared_ptr<const IPlan> IPlan::Create(std::string_view className) { return Family::Create(className); }

std::span<const std::string_view> IPlan::ClassNames() { return Family::Names; }

}  // namespace TB::Deploy::Plans
