#pragma once

#include <memory>
#include <optional>
#include <string>

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowStep.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountStepSupport.h"
#include "TBFramework/TBAccount/ThirdParty/ThirdPartyAccountBindUnbindStatus.h"
#include "TBFramework/TBAccount/ThirdParty/ThirdPartyAccountLoginStatus.h"

namespace TB::Account::Core {

// Base of the outside providers' binding sub-steps: a second try carries the SMS code the backend
// asked for.
class TBAccountSubFlowStepThirdPartyAccountBinding {
public:
    virtual ~TBAccountSubFlowStepThirdPartyAccountBinding() = default;
    engine::Event<int> OnComplete;
    std::optional<std::string> ValidationCode;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void TryLogInWithValidationCode(const std::string& code) = 0;

protected:
    void RaiseOnComplete(int status) { OnComplete.Invoke(status); }
};

// Signs in to the provider ("Huawei" or "Xiaomi"), then logs in (or makes) the account with the
// outside account's data. 4029 asks for a phone binding; an account made by the login (3000) is a
// login like 0.
class TBAccountSubFlowStepProviderLogin : public TBAccountSubFlowStep, protected Flow::Unified::TBAccountStepLife {
public:
    explicit TBAccountSubFlowStepProviderLogin(std::string providerId);
    ~TBAccountSubFlowStepProviderLogin() override;
    void Start() override;
    void Stop() override;

private:
    void SignedIn(const std::string& data);
    void LoggedIn(int code);
    void ShowError(const std::string& message, const std::string& code);
    void Finish(ThirdParty::ThirdPartyAccountLoginStatus status);
    std::string ClassName() const;

    std::string _providerId;
    std::shared_ptr<UI::TBAccountStandInPanel> _popup;
    Flow::Unified::TBAccountStepSubscriptions _subscriptions;
    Flow::Unified::TBAccountStepSubscriptions _signIn;
    bool _finished = false;
};

// Binds the provider's account to the logged-in account, with a code when the backend asks.
class TBAccountSubFlowStepProviderBinding : public TBAccountSubFlowStepThirdPartyAccountBinding, protected Flow::Unified::TBAccountStepLife {
public:
    explicit TBAccountSubFlowStepProviderBinding(std::string providerId);
    ~TBAccountSubFlowStepProviderBinding() override;
    void Start() override;
    void Stop() override { _signIn.Clear(); }
    void TryLogInWithValidationCode(const std::string& code) override;

private:
    void SignIn();
    void SignedIn(const std::string& data);
    void Bound(int code);
    std::string ClassName() const;

    std::string _providerId;
    std::shared_ptr<UI::TBAccountStandInPanel> _popup;
    Flow::Unified::TBAccountStepSubscriptions _signIn;
};

// Unbinds the provider's account; a success completes at once, its popup stays until tapped.
class TBAccountSubFlowStepProviderUnbinding : public TBAccountSubFlowStep, protected Flow::Unified::TBAccountStepLife {
public:
    explicit TBAccountSubFlowStepProviderUnbinding(std::string providerId) : _providerId(std::move(providerId)) {}
    void Start() override;
    void Stop() override {}

private:
    std::string _providerId;
    std::shared_ptr<UI::TBAccountStandInPanel> _popup;
};

}  // namespace TB::Account::Core

namespace TB::Account::Core::Flow::Unified {

// Login with the provider the user picked. A provider this build does not support ends the step
// at once as cancelled.
class TBAccountFlowStepThirdPartyAccountLogin : public TBAccountFlowStep {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepThirdPartyAccountLogin";
    void Start() override;
    void Stop() override;

private:
    std::unique_ptr<TBAccountSubFlowStepProviderLogin> _subStep;
};

// Binding of the picked provider's account, with the code panel when the backend asks for a code.
// The code panel's own close ends the step as failed instead of leaving it without a way out.
class TBAccountFlowStepThirdPartyAccountBinding : public TBAccountFlowStep {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepThirdPartyAccountBinding";
    static constexpr const char* PanelType = "TBAccountUIPanelValidateThirdPartyBindCode";
    static constexpr int DefaultCountDownTime = 60;
    void Start() override;
    void Stop() override;

private:
    void SubStepDone(int status);
    std::unique_ptr<TBAccountSubFlowStepProviderBinding> _subStep;
    std::shared_ptr<UI::TBAccountStandInPanel> _panel;
    std::string _providerId;
};

// Unbinding of the picked provider's account.
class TBAccountFlowStepThirdPartyAccountUnbinding : public TBAccountFlowStep {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepThirdPartyAccountUnbinding";
    void Start() override;
    void Stop() override;

private:
    std::unique_ptr<TBAccountSubFlowStepProviderUnbinding> _subStep;
    std::string _providerId;
};

}  // namespace TB::Account::Core::Flow::Unified
