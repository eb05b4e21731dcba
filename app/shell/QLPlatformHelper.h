#pragma once

#include <optional>
#include <string>

#include "app/core/PlatformRotationType.h"

namespace TB::QL {

// The app's questions about its distribution channel.
class QLPlatformHelper {
public:
    // LockToLandscapeLeft on BuBuGao tablets and on Hachi; LockToLandscape on an "IOS" channel
    // that does not draw with Metal, outside the editor; Normal otherwise. Worked out on the
    // first call and kept for the process.
    PlatformRotationType GetRotationType();
    // The study-time limit, rest periods and eye shield work on every channel but "BuBuGao".
    bool IsEyeProtectionEnablePlatform() const;
    // The build's distribution channel, remembered once it is known.
    const std::string& PlatformName();
    bool ShouldHideReferralPage();
    bool ShouldHideWechatPopupWhenLogin();
    bool IsReferralAllowedPlatform();
    bool IsForceLoginFirstPlatform();
    bool IsWelfareCenterPlatform();
    bool IsOpenQRCodeInsteadOfWebViewPlatform();

private:
    std::string _platformName;
    std::optional<PlatformRotationType> _rotationType;
};

}  // namespace TB::QL
