/*
 * Gathers the event names, parameter keys and fixed values of the account analytics, together with
 * the senders for profile, user id and social-binding events. The senders are static and keep no
 * state of their own; they read the current account and binding managers when called.
 * TBAccountAnalyticsHelper takes its funnel, page and one-click names from here and sends them
 * itself. The strings are what the services receive, so changing one splits its data from what was
 * collected under the old name.
 */
#pragma once

#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"

namespace TB::Account::Analytics {

// The names the account module sends to the analytics services, and its profile events.
class TBAccountAnalyticEvents {
public:
    // Events.
    static constexpr const char* EventTBBackendError = "Account_TBBackendError";
    static constexpr const char* EventErrorMessageSeen = "Account_ErrorMessageSeen";
    static constexpr const char* EventWelcomeScreenSkipped = "Account_WelcomeScreen_Skipped";
    static constexpr const char* EventSignUpSuccess = "Account_SignUp_Success";
    static constexpr const char* EventSignUpOpen = "Account_SignUp_Open";
    static constexpr const char* EventEmailConsentGiven = "Account_Email_ConsentGiven";
    // Sent by TBAccountAnalyticsHelper::LogAccountUIOpen to the engine's service alone, with the
    // start point under ParameterSource.
    static constexpr const char* EventLoginOpen = "Account_Login_Open";
    static constexpr const char* EventLoginSuccess = "Account_Login_Success";
    static constexpr const char* EventIsSuspended = "Account_IsSuspended";
    // Carries ParameterProfileKidsNumber, and is not sent when the count is 0.
    static constexpr const char* EventProfileInfo = "Account_Profile_Info";
    static constexpr const char* EventProfileAddNewKidInfoTap = "Account_Profile_AddNewKidInfo_Tap";
    // Carries the kid count as it stands when the event is sent, so the new profile must already
    // be in the user data to be counted.
    static constexpr const char* EventProfileAddNewKidInfoCompleted = "Account_Profile_AddNewKidInfo_Completed";
    static constexpr const char* EventLogout = "Account_Logout";
    static constexpr const char* EventForgotPass = "Account_ForgotPass";
    static constexpr const char* EventUpdateEmail = "Account_UpdateEmail";
    static constexpr const char* EventDeleteAccount = "Account_DeleteAccount";
    static constexpr const char* EventUpdatePass = "Account_UpdatePass";
    static constexpr const char* EventInitialAccountDataRefreshDuration = "Account_InitialAccountDataRefreshDuration";
    static constexpr const char* EventLoginSignUpOpen = "Account_Login_SignUp_Open";
    static constexpr const char* EventLoginSignUpClose = "Account_Login_SignUp_Close";
    static constexpr const char* EventLoginSignUpPhoneInput = "Account_Login_SignUp_PhoneInput";
    static constexpr const char* EventWechatBundlePageSkipped = "Account_WechatBundlePage_Skipped";
    static constexpr const char* EventWeclomeScreenDisplay = "Account_WeclomeScreen_Display";
    static constexpr const char* EventHuaweiLoginOpen = "Account_HuaweiLogin_Open";
    static constexpr const char* EventXiaomiLoginOpen = "Account_XiaomiLogin_Open";
    static constexpr const char* EventThirdPartyBindButton = "Account_ThirdParty_Bind_Button";
    static constexpr const char* EventThirdPartyBindStatus = "Account_ThirdParty_Bind_Status";
    static constexpr const char* EventThirdPartyUnbindButton = "Account_ThirdParty_Unbind_Button";
    static constexpr const char* EventProfileEdit = "Account_Profile_Edit";
    static constexpr const char* EventProfileComplete = "Account_Profile_Complete";
    static constexpr const char* EventEditTap = "Account_EditTap";
    static constexpr const char* EventDeleteTap = "Account_DeleteTap";
    static constexpr const char* EventLoginLayout = "Account_Login_Layout";
    // One page view; its layout value combines region, panel and orientation.
    static constexpr const char* EventTBFlowPageshow = "TBAccount_Flow_Pageshow";
    // Opens the login funnel. TBAccountAnalyticsHelper pairs it with at most one Quit or Success
    // event, guarded by IsLoginSignUpStartFlow. The same text is also the key of the helper's time
    // tracking, held there as a separate constant.
    static constexpr const char* EventTBLoginSignUpStart = "TBAccount_Login_SignUp_Start";
    static constexpr const char* EventTBLoginSignUpQuit = "TBAccount_Login_SignUp_Quit";
    static constexpr const char* EventTBLoginSignUpSuccess = "TBAccount_Login_SignUp_Success";
    // Outcome of fetching the one-click login information, including a timeout, which is reported
    // with Result false and Times -1.
    static constexpr const char* EventTBOneclickInitializeResult = "TBAccount_Oneclick_Initialize_Result";
    // Has the same parameters as the result event except ParameterTimes.
    static constexpr const char* EventTBOneclickInitializeRequest = "TBAccount_Oneclick_Initialize_Request";
    // Parameters.
    static constexpr const char* ParameterStatus = "Status";
    static constexpr const char* ParameterThirdParty = "ThirdParty";
    static constexpr const char* ParameterErrorMessage = "ErrorMessage";
    static constexpr const char* ParameterCorruptReasonMessage = "CorruptReasonMessage";
    static constexpr const char* ParameterErrorID = "ErrorID";
    static constexpr const char* ParameterEmailMarketingOptin = "Email_Marketing_Optin";
    static constexpr const char* ParameterLoggedIn = "LoggedIn";
    static constexpr const char* ParameterProfileKidsName = "Account_Profile_KidsName";
    static constexpr const char* ParameterProfileKidsBirthday = "Account_Profile_KidsBirthday";
    static constexpr const char* ParameterProfileKidsGender = "Account_Profile_KidsGender";
    // Used both as an event parameter and as a SensorsData user property, so a rename affects
    // both.
    static constexpr const char* ParameterProfileKidsNumber = "Account_Profile_KidsNumber";
    // Set as a static super property by SendSetUserIdEvent, not passed along with single events.
    static constexpr const char* ParameterUserId = "Account_UserId";
    static constexpr const char* ParameterRegion = "Region";
    // A composed value, built by TBAccountAnalyticsHelper::GetAccountUILayoutName; for China it
    // has no region word in front.
    static constexpr const char* ParameterLayout = "Layout";
    // Where the user came from. The funnel events fill it from LoginStartPointFrom, while button
    // and one-click events take it from the caller's accessPoint.
    static constexpr const char* ParameterFrom = "From";
    static constexpr const char* ParameterDeviceSize = "DeviceSize";
    // A boolean in the one-click events: whether phone information was obtained.
    static constexpr const char* ParameterResult = "Result";
    static constexpr const char* ParameterTimes = "Times";
    // A text bucket such as "3s - 4s", not a number; sent when a login flow ends.
    static constexpr const char* ParameterPeriod = "Period";
    // Added to the success event; a quit has no login type and leaves the key out.
    static constexpr const char* ParameterUserlogintype = "Userlogintype";
    // Holds the same start point that the funnel events send under ParameterFrom, but for
    // EventLoginOpen.
    static constexpr const char* ParameterSource = "Source";
    // Values.
    static constexpr const char* ValueSuccess = "Success";
    static constexpr const char* ValueFail = "Fail";
    // Sent as the device size of anything that is not a tablet; ValueTabletPad is its counterpart.
    static constexpr const char* ValuePhone = "Phone";
    static constexpr const char* ValueSplashScreen = "SplashScreen";
    static constexpr const char* ValueSignUpPage = "SignUpPage";
    static constexpr const char* ValueLoginPage = "LoginPage";
    static constexpr const char* ValueYes = "Yes";
    static constexpr const char* ValueNo = "No";
    static constexpr const char* ValueCorruptAccountData = "CorruptAccountData";
    static constexpr const char* ValueInvalidAccountData = "Invalid Account Data";
    static constexpr const char* ValueEmptyAccountData = "Empty Account Data";
    static constexpr const char* ValueFull = "Full";
    static constexpr const char* ValueHalf = "Half";
    // These three are the results of TBAccountAnalyticsHelper::GetRegion. GetRegionName compares
    // against the other two, so the sent text also decides the layout prefix.
    static constexpr const char* ValueChina = "China";
    static constexpr const char* ValueOversea = "Oversea";
    static constexpr const char* ValueEU = "EU";
    static constexpr const char* ValueAppstart = "Appstart";
    static constexpr const char* ValueSignup = "signup";
    static constexpr const char* ValueLogin = "login";
    static constexpr const char* ValueTabletPad = "Tablet_Pad";
    static constexpr const char* ValueUnCLickPP = "UnCLickPP";
    static constexpr const char* ValueWrongPassword = "WrongPassword";
    // The binding names start here, events first and then their two parameter keys, placed among
    // the values.
    static constexpr const char* EventBindingButtonTap = "Account_Binding_Button_Tap";
    static constexpr const char* EventBindingSuccess = "Account_Binding_Success";
    static constexpr const char* EventBindingStatus = "Account_Binding_Status";
    static constexpr const char* EventUnbindingButtonTap = "Account_Unbinding_Button_Tap";
    static constexpr const char* EventUnbindingPopupConfirmed = "Account_Unbinding_Popup_Confirmed";
    static constexpr const char* EventUnbindingPopupClose = "Account_Unbinding_Popup_Close";
    static constexpr const char* ParameterSocialSDK = "SocialSDK";
    // A boolean, taken straight from the isBinding argument.
    static constexpr const char* ParameterBindingStatus = "AccountBindingStatus";
    static constexpr const char* ValuePasswordRequirementNotMet = "PasswordRequirementNotMet";
    static constexpr const char* ValueWrongCode = "WrongCode";
    static constexpr const char* ValueWrongEmail = "WrongEmail";
    static constexpr const char* ValueAlreadyBound = "AlreadyBound";
    static constexpr const char* ValueEmailNotVerified = "EmailNotVerified";
    static constexpr const char* ValueExistEmail = "ExistEmail";
    static constexpr const char* ValueNummPhoneNumber = "NummPhoneNumber";
    static constexpr const char* ValueValidationExpired = "ValidationExpired";
    static constexpr const char* ValueOutOfTime = "OutOfTime";
    static constexpr const char* ValueInternetError = "InternetError";
    static constexpr const char* ValueAccountBanned = "AccountBanned";
    static constexpr const char* ValueUnknown = "Unknown";

    // After the profile step saved a profile: how many kid profiles the account has. Names,
    // birthdays and genders of children are personal data and are not sent.
    static void SendAccountProfileKidsInfoEvent();
    // Sends the bare event without a kid count; the completed event carries it.
    static void SendAddNewKidInfoTapEvent();
    static void SendAddNewKidInfoCompletedEvent();
    // The caller chooses the event; the name is passed on unchanged and without parameters.
    static void SendAccountThirdPartyLoginOpenEvent(const char* eventName);
    // The static super property "Account_UserId": the user record's account id.
    static void SendSetUserIdEvent();
    // The social-account binding events, each with "SocialSDK": the binding manager's active SDK.
    static void SendAccountBindingButtonTapEvent();
    static void SendAccountBindingSuccessEvent();
    // isBinding is sent after the SDK name, which stands first in the binding events.
    static void SendAccountBindingStatusEvent(bool isBinding);
    static void SendUnbindingButtonTapEvent();
    static void SendAccountUnbindingPopupConfirmedEvent();
    static void SendAccountUnbindingPopupCloseEvent();
    // Super properties are added by SensorsData to the events that follow, so set them before the
    // events that need them. The engine's service does not get them.
    static void SetStaticSuperProperties(const TB::Analytics::TBAnalyticsParameters& properties);
};

}  // namespace TB::Account::Analytics
