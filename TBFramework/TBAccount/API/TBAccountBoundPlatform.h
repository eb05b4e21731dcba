#pragma once

namespace TB::Account::Core {

// The platform names as the profile's bound-platform list holds them. The binding, unbinding
// and login calls carry the provider's own id ("Huawei", "Xiaomi") instead.
struct TBAccountBoundPlatform {
    static constexpr const char* Huawei = "huawei";
    static constexpr const char* Xiaomi = "xiaomi";
    static constexpr const char* WeChat = "wechat";
};

}  // namespace TB::Account::Core
