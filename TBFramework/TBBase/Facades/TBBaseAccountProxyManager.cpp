#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"

namespace TB::Base {

std::string TBBaseAccountProxyManager::GetUserAccountType() { return std::string(); }

}  // namespace TB::Base
