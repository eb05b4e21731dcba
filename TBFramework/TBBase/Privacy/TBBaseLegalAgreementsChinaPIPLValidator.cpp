/*
 * Answers whether the native China agreement applies: the tbChinaPIPLEnabled switch must be on and
 * the platform must be Android, which is asked only when the switch is on.
 */
#include "TBFramework/TBBase/Privacy/TBBaseLegalAgreementsChinaPIPLValidator.h"

#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"

namespace TB::Base {

bool TBBaseLegalAgreementsChinaPIPLValidator::IsAndroidTBChinaPIPLEnabled() {
    return TBBase::RuntimeCoreDataIfAny().baseInformationData.tbChinaPIPLEnabled &&
           TBBaseRuntimePlatformHelper::IsCurrentPlatformAndroid();
}

}  // namespace TB::Base
