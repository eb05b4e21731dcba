#pragma once

#include <string>

#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"
#include "engine/core/Fields.h"

namespace TB::Account::UI {

// A new e-mail address with the current password: Confirm gives the password first, then the
// address. The panel never judges them (the step and the backend do, and say why through the
// error box); each visit starts with empty fields.
class TBAccountUIPanelEmailUpdate : public TBAccountModelPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelEmailUpdate";

protected:
    TBAccountStandInPanel::Args ActionArgs(const std::string& action) override;
    void HandleAttached() override;

    ENGINE_FIELDS(_landscapeUIComponet, _portraitUIComponet)
};

// The address the password-reset mail goes to: Confirm gives it, and is usable only while the
// field holds a valid address (judged at every end of editing, and once as the panel is made).
class TBAccountUIPanelForgotPassword : public TBAccountModelPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelForgotPassword";

protected:
    TBAccountStandInPanel::Args ActionArgs(const std::string& action) override;
    void Initialize() override;
    void HandleAttached() override;

    // The button that sends the request.
    virtual const char* SendAction() const { return "Confirm"; }

private:
    void EndEditEmail();
    void UpdateSendButton();

    ENGINE_FIELDS(_landscapeUIComponet, _portraitUIComponet)
};

// The older form of the reset request, with a button set of its own; no flow opens it. Its
// ResetPassword gives the address, and is usable only while the field holds a valid one.
class TBAccountUIPanelEmailResetPassword : public TBAccountUIPanelForgotPassword {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelEmailResetPassword";

protected:
    TBAccountStandInPanel::Args ActionArgs(const std::string& action) override;
    const char* SendAction() const override { return "ResetPassword"; }

    ENGINE_DERIVED_FIELDS(TBAccountUIPanelForgotPassword)
};

}  // namespace TB::Account::UI
