/*
 * Feeds the channel list to MarkerFamily, so a channel added to the list macro reaches Create and
 * ClassNames without changes here.
 */
#include "TBFramework/TBBase/Build/IPlatform.h"

namespace TB::Base::Runtime::Platforms {
namespace {

using Family = TB::Base::MarkerFamily<IPlatform TB_BASE_PLATFORM_MARKERS(TB_MARKER_TEMPLATE_ARGUMENT)>;

}  // namespace

std::shared_ptr<const IPlatform> IPlatform::Create(std::string_view className) { return Family::Create(className); }

std::span<const std::string_view> IPlatform::ClassNames() { return Family::Names; }

}  // namespace TB::Base::Runtime::Platforms
