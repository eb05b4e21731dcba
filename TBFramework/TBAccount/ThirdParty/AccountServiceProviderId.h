#pragma once

namespace TB::Account::ThirdParty {

// The outside account services' ids, compared exactly.
struct AccountServiceProviderId {
    static constexpr const char* Huawei = "Huawei";
    static constexpr const char* Xiaomi = "Xiaomi";
};

}  // namespace TB::Account::ThirdParty
