#pragma once

#include <string>

#include "TBFramework/TBAccount/Core/Data/TBAccountData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRegion.h"

namespace TB::Account::Core {

// Where account requests go: the regional endpoint the backend configuration lists, followed by
// the path. The account requests and the game-data transfer both build their addresses here.
class TBAccountEndpoints {
public:
    // The region's endpoint followed by the path; the bare path when no endpoint is configured
    // (TBBaseUIS says so), which no request can reach.
    static std::string Join(Base::TBBaseRegion region, const std::string& path);
    // Phone-number accounts live in China, e-mail ones in the Global region; empty (without the
    // path) for no login type.
    static std::string ForAccountType(Data::TBAccountData::LoginTypes type, const std::string& path);
};

}  // namespace TB::Account::Core
