/*
 * Adapts static native calls to sign-in functions that take and return plain text. Huawei and
 * Xiaomi each build an instance from a class name and a function, and CallStatic turns the
 * arguments into strings before calling it.
 */
#include "android/SignInSDKStandIn.h"

#include <stdexcept>

#include "sdk/huawei/HuaweiNative.h"
#include "sdk/xiaomi/XiaomiNative.h"

namespace android {

SignInSDKStandIn::SignInSDKStandIn(std::string className, Behaviour behaviour)
    : AndroidNativeClass(std::move(className)), _behaviour(std::move(behaviour)) {}

std::shared_ptr<SignInSDKStandIn> SignInSDKStandIn::Huawei() {
    return std::make_shared<SignInSDKStandIn>(sdk::huawei::HuaweiNative::ClassName, &sdk::huawei::HuaweiNative::CallStatic);
}

std::shared_ptr<SignInSDKStandIn> SignInSDKStandIn::Xiaomi() {
    return std::make_shared<SignInSDKStandIn>(sdk::xiaomi::XiaomiNative::ClassName, &sdk::xiaomi::XiaomiNative::CallStatic);
}

AndroidValue SignInSDKStandIn::CallStatic(const std::string& method, const std::vector<AndroidValue>& args) {
    std::vector<std::string> texts;
    for (const auto& arg : args) {
        std::string text;
        bool flag = false;
        // Text passes unchanged and a boolean becomes "true" or "false". An argument of another
        // type is treated as a call to a method that does not exist, as Java finds methods by
        // their argument types too.
        if (TryGetAndroidValue(arg, text)) {
            texts.push_back(text);
        } else if (TryGetAndroidValue(arg, flag)) {
            texts.emplace_back(flag ? "true" : "false");
        } else {
            ThrowNoSuchMethod(method);
        }
    }
    try {
        // std::invalid_argument from the function is reported as a missing method; other
        // exceptions pass through to the caller unchanged.
        return AndroidValue{_behaviour(method, texts)};
    } catch (const std::invalid_argument&) {
        ThrowNoSuchMethod(method);
    }
}

}  // namespace android
