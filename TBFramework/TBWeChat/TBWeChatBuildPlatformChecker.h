#pragma once

namespace TB::WeChat {

// Which distribution channel the build is for, as far as WeChat cares.
struct TBWeChatBuildPlatformChecker {
    // The framework's target platform is Huawei; false when the build names none.
    static bool IsHuaweiPlatform();
};

}  // namespace TB::WeChat
