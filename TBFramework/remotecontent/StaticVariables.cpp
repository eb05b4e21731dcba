/*
 * Turns the stored tier number into the name used in content locations, reading the tier afresh on
 * each call.
 */
#include "TBFramework/remotecontent/StaticVariables.h"

#include "TBFramework/testmode/TBBaseTestMode.h"

namespace TB::Common::RemoteContent {

std::string StaticVariables::RemoteContentTier() {
    switch (static_cast<int>(Base::TBBaseTestMode::Instance()->TierType())) {
        case 1: return "preview";
        case 2: return "staging";
        default: return "production";
    }
}

}  // namespace TB::Common::RemoteContent
