#pragma once

#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// com.tobrik.tbwechat.TBWeChatSDKHelper: one static method per SDK operation, named as the
// operation ("Initialize", "AuthLogin", "ShareUrlToFriend", ...), each handed to the WeChat SDK
// backend (sdk::Backends::WeChat), which answers the receiver object of the configuration by
// method name.
class TBWeChatSDKHelperStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "com.tobrik.tbwechat.TBWeChatSDKHelper";

    TBWeChatSDKHelperStandIn();

    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;
};

}  // namespace android
