/*
 * Gathers fixed text constants that need no instance and hold no state.
 */
#pragma once

namespace TB::Account::Analytics {

// Panel and layout words of the account analytics.
struct TBAccountAnalyticsLayoutName {
    static constexpr const char* Login = "Login";
    static constexpr const char* Create = "Create";
    static constexpr const char* LoginOnly = "LoginOnly";
    static constexpr const char* Mobile = "Mobile";
    static constexpr const char* OneClick = "OneClick";
    static constexpr const char* ApplicationQuit = "ApplicationQuit";
    static constexpr const char* Landscape = "Landscape";
    static constexpr const char* Portrait = "Portrait";
    static constexpr const char* Half = "Half";
    static constexpr const char* OS = "OS";
    static constexpr const char* EU = "EU";
    // HuaweiLogin and XiaomiLogin below carry an underscore inside their own text, so a change
    // here does not reach them.
    static constexpr const char* Separator = "_";
    static constexpr const char* HuaweiLogin = "HW_Login";
    static constexpr const char* XiaomiLogin = "XM_Login";
    // These last three are complete names with differing letter case. Compare them as text, since
    // == on const char* compares addresses.
    static constexpr const char* BanPage = "TBAccount_ban_page";
    static constexpr const char* BindingPhonePage = "Binding_Phone_Page";
    static constexpr const char* CancelBindingPhonePopup = "Cancel_Binding_Phone_Popup";
};

}  // namespace TB::Account::Analytics
