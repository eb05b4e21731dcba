#pragma once

#include <string>

#include "TBFramework/TBAccount/API/TBAccountUserData.h"

namespace TB::Account::Core {

// The state of the current opening of the account screens, shared by the flows and steps, and
// a few helpers. The landing step records each accepted opening here. Main thread only.
class TBAccountHelper {
public:
    static constexpr const char* LastAppVersionOpenedKey = "TBAccount_LastAppVersion";
    static constexpr const char* PhoneNumberPlusSymbol = "+";

    // The access point that opened the module ("From" of the account analytics).
    static std::string SignUpStartPointFrom;
    static std::string LoginStartPointFrom;
    static std::string WelcomePagePointFrom;
    static bool IsOpenFromMyCenter;
    static bool CanSkipParentsLock;
    static bool ForceSkipProfile;
    static bool ForceSkipWelcomePageChina;
    static bool ForceSkipWelcomePageGlobal;
    static bool ShowMicroLoginPage;
    static bool ShowOneClickLoginMicroPage;
    // The profile the profile steps edit.
    static API::KidProfileData CurrentKidForEditing;

    // True on the first run and after an update to a higher app version.
    static bool IsFirstRunOrUpdate();
    // Stores the app version under LastAppVersionOpenedKey and saves the preferences.
    static void SaveCurrentAppVersion();
    // The build's channel is Amazon, Google Play or iOS.
    static bool IsMainPlatform();
    // "+", the region code and the number, unless the number holds a "+"; empty when either is blank.
    static std::string GetConvertedPhoneNumber(const std::string& regionCode, const std::string& phoneNumber);

    // Everything back to its start. Registered with StaticState.
    static void Reset();
};

}  // namespace TB::Account::Core
