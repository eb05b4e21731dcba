/*
 * Gives four account panels their actions. Each constructor ties action names, the same strings
 * that the screens raise, to the panel's events. Arguments arrive as strings, and where an action
 * takes some, a reader turns them into typed values or returns none when they do not fit.
 */
#include "TBFramework/TBAccount/UI/TBAccountPanelModels.h"

#include <charconv>

#include "TBFramework/TBAccount/UI/TBAccountUIPanelAccountSettings.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelEditAccount.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelProfile.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelWelcome.h"

namespace TB::Account::UI {
namespace {

using Args = TBAccountStandInPanel::Args;

// The whole text as a number, or none (empty, or anything but digits after an optional minus).
template <class N>
std::optional<N> Number(const std::string& text) {
    N value{};
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end must be reached as well:
    // "12" gives 12 and "-5" gives -5, while "12a" and a number too large for N give none.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// A kid's id, the one argument.
std::optional<std::tuple<int64_t>> KidId(const Args& args) {
    // Without arguments there is no id; arguments after the first are ignored.
    const auto id = args.empty() ? std::nullopt : Number<int64_t>(args[0]);
    return id ? std::optional(std::tuple(*id)) : std::nullopt;
}

// An outside account's provider id, the one argument.
std::optional<std::tuple<std::string>> ProviderId(const Args& args) {
    // An empty id is refused just like a missing one.
    return args.empty() || args[0].empty() ? std::nullopt : std::optional(std::tuple(args[0]));
}

}  // namespace

// The type is the screen's ClassName, the same key under which Register<T> files a screen, so
// HandleOpened can match the two.
TBAccountAccountSettingsModel::TBAccountAccountSettingsModel() : TBAccountStandInPanel(TBAccountUIPanelAccountSettings::ClassName) {
    AddAnswer("Close", OnBtnCloseClicked);
    AddAnswer("Logout", OnBtnLogoutClicked);
    AddAnswer("EditAccount", OnBtnEditAccountClicked);
    AddAnswer("AddKid", OnBtnAddProfileClicked);
    AddAnswer("EditKid", OnBtnProfileEditClicked, KidId);
    AddAnswer("SelectKid", OnProfileSelected, KidId);
}

TBAccountEditAccountModel::TBAccountEditAccountModel() : TBAccountStandInPanel(TBAccountUIPanelEditAccount::ClassName) {
    AddAnswer("Close", OnBtnCloseClicked);
    AddAnswer("UpdatePassword", OnBtnUpdatePasswordClicked);
    AddAnswer("UpdateEmail", OnBtnUpdateEmailClicked);
    AddAnswer("DeleteAccount", OnBtnDeleteAccountClicked);
    AddAnswer("AccountBinding", OnBtnAccountBindingClicked);
    AddAnswer("AccountUnbinding", OnBtnAccountUnBindingClicked);
    AddAnswer("ThirdParty", OnBtnThirdPartyBindUnbindClicked, ProviderId);
}

TBAccountProfileModel::TBAccountProfileModel() : TBAccountStandInPanel(TBAccountUIPanelProfile::ClassName) {
    // The form's inputs go with continue and skip.
    const auto inputs = [this](const Args& args) -> std::optional<std::tuple<>> {
        const std::string age = args.size() > 1 ? args[1] : std::string();
        const auto number = Number<int>(age);
        // Checked before any field is written, so refused inputs leave the earlier ones untouched.
        // {"Ann", "x"} is refused, while an empty age is accepted and leaves InputAge without a
        // value.
        if (!age.empty() && !number) return std::nullopt;
        InputName = args.empty() ? std::string() : args[0];
        InputAge = number;
        // Missing trailing arguments count as empty: {"Ann", "7"} stores the name, the age 7 and
        // an empty gender.
        InputGender = args.size() > 2 ? args[2] : std::string();
        return std::tuple<>();
    };
    // Closing takes no inputs, so what the form held is not stored.
    AddAnswer("Close", OnBtnCloseClicked);
    AddAnswer("Continue", OnBtnContinueClicked, inputs);
    AddAnswer("Skip", OnBtnSkipClicked, inputs);
}

TBAccountWelcomeModel::TBAccountWelcomeModel() : TBAccountStandInPanel(TBAccountUIPanelWelcome::ClassName) {
    AddAnswer("SignUp", OnBtnSignUpClicked);
    AddAnswer("LogIn", OnBtnLoginClicked);
    AddAnswer("LogInSignUp", OnBtnLoginSignUpClicked);
    AddAnswer("Skip", OnBtnSkipClicked);
    // The provider's id travels as the argument, so one action serves every provider button.
    AddAnswer("ThirdParty", OnBtnThirdPartyClicked, ProviderId);
}

}  // namespace TB::Account::UI
