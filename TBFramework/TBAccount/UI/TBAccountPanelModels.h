#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TBFramework/TBAccount/UI/TBAccountStandInPanel.h"
#include "engine/core/Event.h"

namespace TB::Account::UI {

// The step's side of the account screens whose answers are typed events: the step subscribes to
// the events; the screen that shows the panel, a journey and a test reach them by the answer
// names of each panel's table (the screen's button "Btn<Name>" gives its name). Main thread only.

// The account home. Answers: Close, Logout, EditAccount, AddKid, EditKid <kid id>, SelectKid <kid id>.
class TBAccountAccountSettingsModel : public TBAccountStandInPanel {
public:
    TBAccountAccountSettingsModel();

    engine::Event<> OnBtnCloseClicked;
    engine::Event<int64_t> OnBtnProfileEditClicked;
    engine::Event<int64_t> OnProfileSelected;
    engine::Event<> OnBtnLogoutClicked;
    engine::Event<> OnBtnEditAccountClicked;
    engine::Event<> OnBtnAddProfileClicked;
};

// Account maintenance. Answers: Close, UpdatePassword, UpdateEmail, DeleteAccount,
// AccountBinding, AccountUnbinding, ThirdParty <provider id>.
class TBAccountEditAccountModel : public TBAccountStandInPanel {
public:
    TBAccountEditAccountModel();

    engine::Event<> OnBtnCloseClicked;
    engine::Event<> OnBtnUpdatePasswordClicked;
    engine::Event<> OnBtnUpdateEmailClicked;
    engine::Event<> OnBtnDeleteAccountClicked;
    engine::Event<> OnBtnAccountBindingClicked;
    engine::Event<> OnBtnAccountUnBindingClicked;
    engine::Event<std::string> OnBtnThirdPartyBindUnbindClicked;
};

// A kid's profile form. Answers: Close, and Continue or Skip with <name>,<age>,<gender>, any of
// them left out or blank (the step keeps the kid's own); an age that is not a whole number is refused.
class TBAccountProfileModel : public TBAccountStandInPanel {
public:
    TBAccountProfileModel();

    engine::Event<> OnBtnCloseClicked;
    engine::Event<> OnBtnContinueClicked;
    engine::Event<> OnBtnSkipClicked;

    // What the form holds as continue or skip is raised.
    std::string InputName;
    std::optional<int> InputAge;
    std::string InputGender;
};

// The welcome page. Answers: SignUp, LogIn, LogInSignUp, Skip, ThirdParty <provider id>.
class TBAccountWelcomeModel : public TBAccountStandInPanel {
public:
    TBAccountWelcomeModel();

    engine::Event<> OnBtnSignUpClicked;
    engine::Event<> OnBtnLoginClicked;
    engine::Event<> OnBtnLoginSignUpClicked;
    engine::Event<> OnBtnSkipClicked;
    engine::Event<std::string> OnBtnThirdPartyClicked;
};

}  // namespace TB::Account::UI
