/*
 * Supplies the strings that TBAccountAnalyticsHelper puts into its button events. A press is sent
 * as ButtonClickEvent with the button's name under ButtonName; an error shown to the user is sent
 * as ButtonClickResultEvent with its text under Status and, if there is one, its number under
 * WrongCode. There is no state or logic here, so order of use does not matter.
 */
#pragma once

namespace TB::Account::Analytics {

// The button event of the account screens and the names of its buttons.
struct TBAccountAnalyticButtonNames {
    static constexpr const char* ButtonClickEvent = "TBAccount_Button_Click";
    static constexpr const char* ButtonName = "ButtonName";
    static constexpr const char* ButtonClickResultEvent = "TBAccount_ButtonClick_Result";
    static constexpr const char* Status = "Status";
    // Holds an integer error code. The one-click login events of TBAccountAnalyticsHelper use the
    // same key, so renaming it changes those events too.
    static constexpr const char* WrongCode = "WrongCode";

    // From here on come values for ButtonName. The string is what gets sent, and its underscores
    // can differ from the constant's name, as in the next line.
    static constexpr const char* LoginSignUp = "Login_SignUp";
    static constexpr const char* OneclickLoginSignUp = "Oneclick_LoginSignUp";
    static constexpr const char* PhoneLoginSignUp = "Phone_LoginSignUp";
    static constexpr const char* OneClickLogin = "OneClick_Login";
    static constexpr const char* PhoneLogin = "PhoneLogin";
    static constexpr const char* EmailLogin = "EmailLogin";
    static constexpr const char* EmailSignUp = "EmailSignUp";
    static constexpr const char* LoginOnly = "LoginOnly";
    static constexpr const char* OverseaUserLogin = "OverseaUserLogin";
    static constexpr const char* ClickPPBox = "ClickPPBox";
    static constexpr const char* UnClickPPBox = "UnClickPPBox";
    static constexpr const char* GetSMSCode = "GetSMSCode";
    static constexpr const char* InputPhoneNumber = "InputPhoneNumber";
    static constexpr const char* InputSMSCode = "InputSMSCode";
    static constexpr const char* InputEmail = "InputEmail";
    static constexpr const char* InputPassword = "InputPassword";
    static constexpr const char* HomeButton = "HomeButton";
    static constexpr const char* CreateEmailButton = "CreateEmailButton";
    static constexpr const char* CreateLoginButton = "Create_LoginButton";
    static constexpr const char* ForgetPassword = "ForgetPassword";
    static constexpr const char* ResetPassword = "ResetPassword";
    static constexpr const char* ChangePassword = "ChangePassword";
    static constexpr const char* DeleteAccount = "DeleteAccount";
    static constexpr const char* ConfirmDeleteAccount = "ConfirmDeleteAccount";
    static constexpr const char* EditAccount = "EditAccount";
    static constexpr const char* LogoutAccount = "LogoutAccount";
};

}  // namespace TB::Account::Analytics
