/*
 * Answers layout and feature questions by comparing the framework's channel string with fixed
 * names, in two places together with a tablet check. The rotation and the channel name are kept in
 * members once worked out. The yes/no questions are computed anew at each call, the non-const ones
 * from the kept name.
 */
#include "app/shell/QLPlatformHelper.h"

#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"
#include "TBFramework/TBBase/Native/TBBaseDeviceInformationHelper.h"
#include "engine/core/Application.h"

namespace TB::QL {
namespace {

// The engine reports no graphics interface; every iOS device this build supports draws with Metal.
bool UsesMetal() { return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer; }

}  // namespace

PlatformRotationType QLPlatformHelper::GetRotationType() {
    if (_rotationType) return *_rotationType;
    const std::string platform = Base::TBBaseRuntimePlatformHelper::GetTargetPlatformString();
    // The tablet test belongs to "BuBuGao" alone: a "BuBuGao" phone falls through to Normal, while
    // "Hachi" locks on any device.
    if ((platform == "BuBuGao" && Base::TBBaseDeviceInformationHelper::IsTablet()) || platform == "Hachi") {
        _rotationType = PlatformRotationType::LockToLandscapeLeft;
    } else if (platform == "IOS" && !UsesMetal() && !engine::Application::isEditor()) {
        _rotationType = PlatformRotationType::LockToLandscape;
    } else {
        _rotationType = PlatformRotationType::Normal;
    }
    return *_rotationType;
}

// Being const, it cannot fill the cache behind PlatformName() and asks the framework each time.
bool QLPlatformHelper::IsEyeProtectionEnablePlatform() const {
    return Base::TBBaseRuntimePlatformHelper::GetTargetPlatformString() != "BuBuGao";
}

const std::string& QLPlatformHelper::PlatformName() {
    // An empty string means "not known yet", so an empty answer is asked for again at the next
    // call.
    if (_platformName.empty()) _platformName = Base::TBBaseRuntimePlatformHelper::GetTargetPlatformString();
    return _platformName;
}

bool QLPlatformHelper::ShouldHideReferralPage() {
    return PlatformName() == "BuBuGao" && Base::TBBaseDeviceInformationHelper::IsTablet();
}
bool QLPlatformHelper::ShouldHideWechatPopupWhenLogin() { return PlatformName() == "BuBuGao"; }
bool QLPlatformHelper::IsReferralAllowedPlatform() { return PlatformName() != "BuBuGao"; }
bool QLPlatformHelper::IsForceLoginFirstPlatform() { return PlatformName() == "BuBuGao"; }
bool QLPlatformHelper::IsWelfareCenterPlatform() { return PlatformName() != "BuBuGao"; }
bool QLPlatformHelper::IsOpenQRCodeInsteadOfWebViewPlatform() { return PlatformName() == "BuBuGao"; }

}  // namespace TB::QL
