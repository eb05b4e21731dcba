#pragma once

#include <cstdint>
#include <string>

#include "engine/text/Json.h"

namespace TB::Account::Core::Data {

// Which journeys run after a login or registration.
struct TBAccountFlowConfig {
    bool showCompleteProfileAfterRegisterEmail = false;
    bool showCompleteProfileAfterRegisterMobile = false;
};
ENGINE_JSON_RECORD(TBAccountFlowConfig, showCompleteProfileAfterRegisterEmail, showCompleteProfileAfterRegisterMobile)

// The "oversea" buttons of the e-mail and phone pages and the first state of the terms box.
struct TBAccountUIConfig {
    bool emailOverseaButtonEnabled = false;
    std::string emailOverseaButtonText;
    bool mobileNumberOverseaButtonEnabled = false;
    std::string mobileNumberOverseaButtonText;
    bool toSAgreementUnchecked = false;
};
ENGINE_JSON_RECORD(TBAccountUIConfig, emailOverseaButtonEnabled, emailOverseaButtonText, mobileNumberOverseaButtonEnabled,
                   mobileNumberOverseaButtonText, toSAgreementUnchecked)

// The account module's configuration, the "accountData" section of the backend configuration.
struct TBAccountData {
    // Also the account flow type: None offline or without accounts, Email the Global journey,
    // PhoneNumber the China one.
    enum class LoginTypes : int32_t { None = 0, Email = 1, PhoneNumber = 2 };

    LoginTypes loginType = LoginTypes::None;
    std::string urlPrivacyPolicy;
    std::string urlTermsOfService;
    // Below 1: no limit.
    int32_t profileLimit = 0;
    bool showDataStorageNotice = false;
    TBAccountFlowConfig flowConfig;
    TBAccountUIConfig uiConfig;

    bool IsLoginTypeEmail() const { return loginType == LoginTypes::Email; }
    bool HasLoginType() const { return loginType != LoginTypes::None; }
};
ENGINE_JSON_RECORD(TBAccountData, loginType, urlPrivacyPolicy, urlTermsOfService, profileLimit, showDataStorageNotice,
                   flowConfig, uiConfig)

// "None", "Email" or "PhoneNumber".
const char* ToString(TBAccountData::LoginTypes type);

}  // namespace TB::Account::Core::Data
