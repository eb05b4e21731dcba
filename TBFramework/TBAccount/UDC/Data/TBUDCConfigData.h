/*
 * Holds the two JSON records that configure the phone-login SDK, and the constants used to explain
 * its failures. The callback record ties the SDK's answers to the handlers that TBUDCListener
 * registers, while TBUDCOneClickLoginHelper turns the error codes into the display messages.
 */
#pragma once

#include <string>

#include "engine/text/Json.h"

namespace TB::Account::UDC::Core::Data {

// Sent to the phone-login SDK once, at initialisation.
struct TBUDCInitializeConfigData {
    std::string ClientId;
    bool EnableTestMode = false;
    std::string PrivacyPolicy;
    std::string TermsOfService;
};
// Repeats the struct's field names; a field added above has to be listed here too to be part of
// the record.
ENGINE_JSON_RECORD(TBUDCInitializeConfigData, ClientId, EnableTestMode, PrivacyPolicy, TermsOfService)

// Who hears the SDK's answers: the listener object and its method for each answer.
struct TBUDCListenerCallbackConfigData {
    // Has no default, unlike the method names below: it must be filled with the name of the object
    // that carries the listener.
    std::string ListenerNameKey;
    // These nine defaults equal, letter for letter, the names TBUDCListener registers its handlers
    // under. Change one side alone and that answer finds no handler.
    std::string GetValidationCodeFailedCallbackKey = "OnFailedToGetValidationCode";
    std::string GetValidationCodeSucceedCallbackKey = "OnSucceedToGetValidationCode";
    std::string LoginWithValidationCodeFailedCallbackKey = "OnFailedToLoginWithValidationCode";
    std::string LoginWithValidationCodeSucceedCallbackKey = "OnSucceedToLoginWithValidationCode";
    std::string GetMaskPhoneInfoFailedCallbackKey = "OnFailedToGetMaskPhoneInfo";
    std::string GetMaskPhoneInfoSucceedCallbackKey = "OnSucceedToGetMaskPhoneInfo";
    std::string ComAuthLogInFailedCallbackKey = "OnFailedToComAuthLogIn";
    std::string ComAuthLogInSucceedCallbackKey = "OnSucceedToComAuthLogIn";
    std::string OneClickLoginInitializedCallbackKey = "OnInitializedOneClickLogin";
};
ENGINE_JSON_RECORD(TBUDCListenerCallbackConfigData, ListenerNameKey, GetValidationCodeFailedCallbackKey,
                   GetValidationCodeSucceedCallbackKey, LoginWithValidationCodeFailedCallbackKey,
                   LoginWithValidationCodeSucceedCallbackKey, GetMaskPhoneInfoFailedCallbackKey,
                   GetMaskPhoneInfoSucceedCallbackKey, ComAuthLogInFailedCallbackKey, ComAuthLogInSucceedCallbackKey,
                   OneClickLoginInitializedCallbackKey)

// The SDK's error codes the account module tells apart.
struct TBUDCErrorCode {
    // Has no message of its own: like OneClickLogin_NoSimCard, it ends in RequestFailed.
    static constexpr int OneClickLogin_InitializationFailed = 20010;
    static constexpr int OneClickLogin_NoPermission = 20011;
    static constexpr int OneClickLogin_CheckEnvironmentTimeOut = 20012;
    // Shown to the user as the same time-out as code 20012, though the numbers lie in different
    // ranges.
    static constexpr int OneClickLogin_AliAPITimeOut = 600015;
    static constexpr int OneClickLogin_NoSimCard = 600007;
};

// What the user is shown for a failed one-click request.
struct TBUDCErrorMessage {
    static constexpr const char* RequestFailed = "请求失败，请重试或使用其他登录方式";
    static constexpr const char* CheckPermission = "登录失败，请前往设置，打开电话权限后再尝试";
    static constexpr const char* TimeOut = "请求超时，请重试或使用其他登录方式";
};

}  // namespace TB::Account::UDC::Core::Data
