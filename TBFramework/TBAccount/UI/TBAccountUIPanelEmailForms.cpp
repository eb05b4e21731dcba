/*
 * Collects the input of three e-mail forms and hands it over as action arguments. The update form
 * just empties and reads its fields. The forgot-password form also switches its send button by
 * whether the address is valid, and the reset form inherits that, changing only which button and
 * action it applies to through SendAction.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIPanelEmailForms.h"

#include <algorithm>

#include "TBFramework/TBAccount/UI/TBAccountUIInputFieldController.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace TB::Account::UI {

TBAccountStandInPanel::Args TBAccountUIPanelEmailUpdate::ActionArgs(const std::string& action) {
    if (action == "Confirm") return {InputText("Password"), InputText("Email")};
    return {};
}

void TBAccountUIPanelEmailUpdate::HandleAttached() {
    // Emptied without notifying, so clearing the fields does not look like typing to a listener.
    for (const char* name : {"Password", "Email"})
        if (auto* input = FindInput(name)) input->SetTextWithoutNotify("");
}

TBAccountStandInPanel::Args TBAccountUIPanelForgotPassword::ActionArgs(const std::string& action) {
    if (action == "Confirm") return {InputText("Email")};
    return {};
}

void TBAccountUIPanelForgotPassword::Initialize() {
    TBAccountModelPanel::Initialize();
    if (auto* input = FindInput("Email")) {
        engine::Ref<TBAccountUIPanelForgotPassword> self(this);
        input->onEndEdit().AddListener(engine::ui::UIEvent<std::string>::Handler(this, [self](std::string) {
            if (self) self->EndEditEmail();
        }));
        // The button follows the address as it is typed: with one field, nothing else takes the
        // focus to end the edit before the button is tapped.
        input->onValueChanged().AddListener(engine::ui::UIEvent<std::string>::Handler(this, [self](std::string) {
            if (self) self->UpdateSendButton();
        }));
    }
    // Sets the button's first state, as no edit event has come yet.
    UpdateSendButton();
}

// The field is not emptied here, so whatever address it still holds is judged again.
void TBAccountUIPanelForgotPassword::HandleAttached() { UpdateSendButton(); }

void TBAccountUIPanelForgotPassword::EndEditEmail() {
    // Told only to a step that listens for it.
    if (auto* model = Model()) {
        const auto actions = model->Actions();
        if (std::find(actions.begin(), actions.end(), "EndEditEmail") != actions.end()) RaiseAction("EndEditEmail", {});
    }
    // Runs after the step has been told, so it judges the address as the field holds it by then.
    UpdateSendButton();
}

void TBAccountUIPanelForgotPassword::UpdateSendButton() {
    // The button is looked up by SendAction, which lets the derived form reuse this unchanged.
    if (auto* button = FindButton(SendAction())) button->SetInteractable(TBAccountUIInputFieldControllerEmail::IsValidAddress(InputText("Email")));
}

// Needed because the base version answers only to the literal "Confirm", which carries no
// arguments on this form.
TBAccountStandInPanel::Args TBAccountUIPanelEmailResetPassword::ActionArgs(const std::string& action) {
    if (action == SendAction()) return {InputText("Email")};
    return {};
}

}  // namespace TB::Account::UI
