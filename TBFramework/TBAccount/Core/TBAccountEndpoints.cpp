/*
 * Picks the region for a login type and joins its configured endpoint to a request path.
 */
#include "TBFramework/TBAccount/Core/TBAccountEndpoints.h"

#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"

namespace TB::Account::Core {

std::string TBAccountEndpoints::Join(Base::TBBaseRegion region, const std::string& path) {
    std::string base = Base::TBBaseUIS::GetForcedRegionUrl(region).value_or(std::string());
    // The endpoint list writes its addresses with a closing "/", the paths begin with one.
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Exactly one slash remains at the seam: an endpoint ending in "//" and the path "/login"
    // still join with a single "/".
    return base + path;
}

std::string TBAccountEndpoints::ForAccountType(Data::TBAccountData::LoginTypes type, const std::string& path) {
    switch (type) {
        case Data::TBAccountData::LoginTypes::PhoneNumber: return Join(Base::TBBaseRegion::China, path);
        case Data::TBAccountData::LoginTypes::Email: return Join(Base::TBBaseRegion::Global, path);
        // Leaves the switch for the empty return, dropping the path too.
        case Data::TBAccountData::LoginTypes::None: break;
    }
    return std::string();
}

}  // namespace TB::Account::Core
