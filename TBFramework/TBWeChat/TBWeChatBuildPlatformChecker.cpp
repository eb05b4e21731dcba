/*
 * Recognises a Huawei build by the type of the platform object; a null platform makes the cast
 * null and the answer false.
 */
#include "TBFramework/TBWeChat/TBWeChatBuildPlatformChecker.h"

#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"

namespace TB::WeChat {

bool TBWeChatBuildPlatformChecker::IsHuaweiPlatform() {
    const auto platform = Base::TBBaseRuntimePlatformHelper::GetTargetPlatform();
    return dynamic_cast<const Base::Runtime::Platforms::Huawei*>(platform.get()) != nullptr;
}

}  // namespace TB::WeChat
