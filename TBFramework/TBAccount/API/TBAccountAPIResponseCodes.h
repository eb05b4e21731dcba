#pragma once

namespace TB::Account::Core {

// The answer codes the account module tells apart; the steps choose what each shows.
struct TBAccountAPIResponseCodes {
    static constexpr int AccountIsSuspended = -2;
    static constexpr int NoInternet = -1;
    static constexpr int Success = 0;
    static constexpr int MobileLoginSuccess = 0;
    static constexpr int UserCancelled = 100;
    static constexpr int ServerError = 500;
    static constexpr int SendSMSCodeFailed = 1003;
    static constexpr int SMSCodeLimitReached = 1005;
    static constexpr int ValidationCodeExpired = 1006;
    static constexpr int PasswordIncorrect = 1010;
    static constexpr int ValidationCodeIncorrect = 1012;
    static constexpr int AccountAlreadyExists = 1014;
    static constexpr int FailedToCreateAccount = 1016;
    static constexpr int PasswordRequirementsNotMet = 1017;
    static constexpr int AccountDoesNotExist = 1041;
    static constexpr int BundleIdNotFound = 1042;
    static constexpr int InvalidEmailOrMobileFormat = 1045;
    static constexpr int TokenExpired = 1070;
    static constexpr int TokenInvalid = 1080;
    static constexpr int MobileRegisterSuccess = 3000;
    static constexpr int NeedVerificationCode = 3001;
    static constexpr int UserAlreadyDeactivated = 4021;
    static constexpr int LinkExpired = 4023;
    static constexpr int UserIsNotActive = 4026;
    static constexpr int ThirdPartyAccountNotBoundToTB = 4029;
    static constexpr int TBAccountAlreadyBound = 4032;
    static constexpr int ThirdPartyAccountAlreadyBound = 4033;
    static constexpr int KidProfileLimitReached = 4044;
    static constexpr int UDC_NoInternet = -1020;
    static constexpr int UDC_TimeOut = -1001;
};

}  // namespace TB::Account::Core
