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

private:
    void EndEditEmail();

    ENGINE_FIELDS(_landscapeUIComponet, _portraitUIComponet)
};

}  // namespace TB::Account::UI
