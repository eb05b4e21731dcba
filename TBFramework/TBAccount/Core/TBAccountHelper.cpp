/*
 * Holds the static state that flows and steps share while the account screens are open, and
 * answers small questions about app version, build channel and phone number format. The state
 * lives in plain statics that are put back by Reset, which is registered at start-up. The version
 * check depends on a pair of calls: IsFirstRunOrUpdate compares against what SaveCurrentAppVersion
 * last stored.
 */
#include "TBFramework/TBAccount/Core/TBAccountHelper.h"

#include <memory>

#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"
#include "TBFramework/common/Utilities/TBBaseVersionChecker.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Utf.h"

namespace TB::Account::Core {
namespace {

const engine::StaticStateReset& ResetHook() {
    static const engine::StaticStateReset reset("TB::Account::Core::TBAccountHelper", &TBAccountHelper::Reset);
    return reset;
}
// Nothing reads this reference; initialising it is what runs ResetHook and registers Reset.
[[maybe_unused]] const auto& hook = ResetHook();

}  // namespace

std::string TBAccountHelper::SignUpStartPointFrom;
std::string TBAccountHelper::LoginStartPointFrom;
std::string TBAccountHelper::WelcomePagePointFrom;
bool TBAccountHelper::IsOpenFromMyCenter = false;
bool TBAccountHelper::CanSkipParentsLock = false;
bool TBAccountHelper::ForceSkipProfile = false;
bool TBAccountHelper::ForceSkipWelcomePageChina = false;
bool TBAccountHelper::ForceSkipWelcomePageGlobal = false;
bool TBAccountHelper::ShowMicroLoginPage = false;
bool TBAccountHelper::ShowOneClickLoginMicroPage = false;
API::KidProfileData TBAccountHelper::CurrentKidForEditing;

// A newly added static field needs its line here as well, or its value carries over a reset.
void TBAccountHelper::Reset() {
    SignUpStartPointFrom.clear();
    LoginStartPointFrom.clear();
    WelcomePagePointFrom.clear();
    IsOpenFromMyCenter = CanSkipParentsLock = ForceSkipProfile = false;
    ForceSkipWelcomePageChina = ForceSkipWelcomePageGlobal = ShowMicroLoginPage = ShowOneClickLoginMicroPage = false;
    CurrentKidForEditing = {};
}

// Stays true until SaveCurrentAppVersion is called. With 1.2.0 stored, running 1.3.0 gives true,
// while 1.2.0 or an older version gives false.
bool TBAccountHelper::IsFirstRunOrUpdate() {
    if (!engine::PlayerPrefs::HasKey(LastAppVersionOpenedKey)) return true;
    return TBBaseVersionChecker::IsVersionHigher(engine::Application::version(),
                                                 engine::PlayerPrefs::GetString(LastAppVersionOpenedKey, ""));
}

void TBAccountHelper::SaveCurrentAppVersion() {
    engine::PlayerPrefs::SetString(LastAppVersionOpenedKey, engine::Application::version());
    engine::PlayerPrefs::Save();
}

bool TBAccountHelper::IsMainPlatform() {
    const auto platform = Base::TBBaseRuntimePlatformHelper::GetTargetPlatform();
    // An unknown target platform counts as not main.
    if (!platform) return false;
    const auto name = platform->Name();
    return name == "Amazon" || name == "Google" || name == "IOS";
}

std::string TBAccountHelper::GetConvertedPhoneNumber(const std::string& regionCode, const std::string& phoneNumber) {
    if (engine::Utf::IsBlank(regionCode) || engine::Utf::IsBlank(phoneNumber)) return std::string();
    // A "+" anywhere in the number, not just in front, marks it as complete, and the region code
    // is then ignored.
    if (phoneNumber.find(PhoneNumberPlusSymbol) != std::string::npos) return phoneNumber;
    // "86" and "555" give "+86555"; the region code must come without its own "+", since none is
    // stripped.
    return PhoneNumberPlusSymbol + regionCode + phoneNumber;
}

}  // namespace TB::Account::Core
