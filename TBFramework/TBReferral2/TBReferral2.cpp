#include "TBFramework/TBReferral2/TBReferral2.h"

namespace TB::Referral2 {

TBReferral2::TBReferral2() : TBBaseImmediateModuleProxy(ModuleKey) {}

}  // namespace TB::Referral2
