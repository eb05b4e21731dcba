#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// A native sign-in SDK class (com.tobrik.huawei.Huawei, com.tobrik.xiaomi.XiaomiSDKManager):
// its static methods are handed to the platform layer's behaviour of that class
// (sdk::huawei::HuaweiNative, sdk::xiaomi::XiaomiNative), text and flag arguments as text.
class SignInSDKStandIn : public AndroidNativeClass {
public:
    using Behaviour = std::function<std::string(const std::string& method, const std::vector<std::string>& args)>;

    SignInSDKStandIn(std::string className, Behaviour behaviour);
    static std::shared_ptr<SignInSDKStandIn> Huawei();
    static std::shared_ptr<SignInSDKStandIn> Xiaomi();

    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;

private:
    Behaviour _behaviour;
};

}  // namespace android
