#include "TBFramework/remotecontent/StaticVariables.h"

namespace TB::Common::RemoteContent {
std::string StaticVariables::RemoteContentTier() { return "production"; }
}  // namespace TB::Common::RemoteContent
