#include "TBFramework/TBCrossPromotion3/TBCrossPromotion3.h"

namespace TB::CrossPromotion3 {

TBCrossPromotion3::TBCrossPromotion3() : TBBaseImmediateModuleProxy(ModuleKey) {}

}  // namespace TB::CrossPromotion3
