#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace TB::Account::UI {

class TBAccountButton;

// A welcome UI's default buttons, for a welcome UI without custom ones: skip, and below it one
// group per kind of account. Main thread only.
class TBAccountUIPanelWelcomeButtonGroup : public engine::Behaviour {
public:
    engine::Event<std::string> OnBtnThirdPartyClicked;

    virtual void SetupButtons() = 0;
    virtual void EnableThirdPartyButtonForPlatform(const std::vector<std::string>& providers) = 0;

protected:
    // Initialises the button and adds the tap once, however often the group is set up.
    void Wire(TBAccountButton* button, bool& wired, std::function<void()> tapped);
};

// Phone accounts: login-sign-up, and the Huawei and Xiaomi buttons for the providers offered.
class TBAccountUIPanelWelcomeMobileButtonGroup : public TBAccountUIPanelWelcomeButtonGroup {
public:
    engine::Event<> OnBtnLoginSignUpClicked;

    TBAccountButton* _loginSignUpButton = nullptr;
    TBAccountButton* _huaweiAccountButton = nullptr;
    TBAccountButton* _xiaomiAccountButton = nullptr;

    // The provider buttons are hidden until offered.
    void SetupButtons() override;
    void EnableThirdPartyButtonForPlatform(const std::vector<std::string>& providers) override;

private:
    bool _loginWired = false, _huaweiWired = false, _xiaomiWired = false;
};

// E-mail accounts: sign-up and login; providers are not offered here.
class TBAccountUIPanelWelcomeEmailButtonGroup : public TBAccountUIPanelWelcomeButtonGroup {
public:
    engine::Event<> OnBtnSignUpClicked;
    engine::Event<> OnBtnLoginClicked;

    TBAccountButton* _btnSignUp = nullptr;
    TBAccountButton* _btnLogin = nullptr;

    void SetupButtons() override;
    void EnableThirdPartyButtonForPlatform(const std::vector<std::string>&) override {}

private:
    bool _signUpWired = false, _loginWired = false;
};

class TBAccountWelcomeUIButtons : public engine::Behaviour {
public:
    engine::Event<> OnPanelAndroidBackButtonTapped;
    engine::Event<> OnBtnSkipClicked;

    TBAccountButton* _btnSkip = nullptr;

    // Found below this object, inactive ones included.
    TBAccountUIPanelWelcomeMobileButtonGroup* MobileButtonGroup() const;
    TBAccountUIPanelWelcomeEmailButtonGroup* EmailButtonGroup() const;

    void Initialize(const engine::Color& skipDefault, const engine::Color& skipPressed);
    // The e-mail group for e-mail accounts (1), the mobile group for any other, set up with the providers.
    void ConfigureButtonsBaseOnLoginType(int loginType, const std::vector<std::string>& providers);

protected:
    // The back key skips, the skip button hidden or not.
    void Update() override;

private:
    bool _skipWired = false;
    bool _backWired = false;
};

}  // namespace TB::Account::UI
