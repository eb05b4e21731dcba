#pragma once

namespace TB::Account::Core {

// The account backend's paths, each appended to a regional endpoint base.
struct TBAccountAPICalls {
    static constexpr const char* SendValidationCode = "/code/send";
    static constexpr const char* LoginWithEmail = "/account/login";
    static constexpr const char* LoginRegisterWithLoginCode = "/account/udc-login-register-bind";
    static constexpr const char* LoginWithMobileNumber = "/account/login";
    static constexpr const char* RegisterCheckInputInformation = "/account/exist";
    static constexpr const char* RegisterNewAccount = "/account/register";
    static constexpr const char* ForgotPasswordWithEmail = "/gaccount/forget-pass";
    static constexpr const char* UpdateKidProfile = "/s/kid/upsert";
    static constexpr const char* UploadFile = "/s/tbf/upload";
    static constexpr const char* UploadGameData = "/s/tbf/post";
    static constexpr const char* DownloadGameData = "/s/tbf/get";
    static constexpr const char* RefreshUserProfileInformation = "/account/refresh";
    static constexpr const char* Alert = "/alert/send";
    static constexpr const char* UpdateEmail = "/account/reset-email";
    static constexpr const char* DeleteAccount = "/account/delete";
    static constexpr const char* DeleteAccountMobileNumber = "/s/account/delete";
    static constexpr const char* UpdatePassword = "/account/reset-pass-url";
    static constexpr const char* BindToThirdParty = "/account/bind";
    static constexpr const char* UnbindFromThirdParty = "/account/unbind";
    static constexpr const char* FetchQrCodeWebUrl = "/s/uis/distribution/pullQrCode";
    static constexpr const char* LoginRegisterWithMobileNumberOnEditor = "/account/mobile-login-register-bind";
    static constexpr const char* CheckIfAccountExist = "/account/exist-udc?";
};

}  // namespace TB::Account::Core
