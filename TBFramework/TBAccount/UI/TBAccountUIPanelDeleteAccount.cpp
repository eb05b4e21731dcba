/*
 * Keeps the delete button unusable until the password and the confirming word are both typed.
 * HandleAttached empties the fields and listens to them, each change runs Reevaluate, and that
 * asks IsDeleteEnabled. The word is compared here and not passed on; Confirm carries the password
 * alone.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIPanelDeleteAccount.h"

#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace TB::Account::UI {
namespace {

std::string Lower(std::string text) {
    // Works byte by byte; the cast is needed because std::tolower is undefined for negative char
    // values.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool TBAccountUIPanelDeleteAccount::IsDeleteEnabled(const std::string& password, const std::string& word) {
    if (engine::Utf::IsBlank(password) || engine::Utf::IsBlank(word)) return false;
    // With "Delete" as the localised word, "DELETE" and "delete" match, while "Delete " with a
    // trailing blank does not.
    return Lower(word) == Lower(Core::TBAccountMessages::GetLocalizedMessage(Core::TBAccountMessages::Delete));
}

void TBAccountUIPanelDeleteAccount::HandleAttached() {
    for (const char* name : {"Password", "DeleteWord"}) {
        auto* input = FindInput(name);
        if (!input) continue;
        input->SetTextWithoutNotify("");
        engine::Ref<TBAccountUIPanelDeleteAccount> self(this);
        const auto again = engine::ui::UIEvent<std::string>::Handler(this, [self](std::string) {
            if (self) self->Reevaluate();
        });
        input->onValueChanged().AddListener(again);
        input->onEndEdit().AddListener(again);
    }
    // The fields were emptied without notifying the listeners, so the button has to be brought up
    // to date here or it could keep its earlier state.
    Reevaluate();
}

void TBAccountUIPanelDeleteAccount::Reevaluate() {
    if (auto* button = FindButton("Confirm")) button->SetInteractable(IsDeleteEnabled(InputText("Password"), InputText("DeleteWord")));
}

TBAccountStandInPanel::Args TBAccountUIPanelDeleteAccount::ActionArgs(const std::string& action) {
    if (action == "Confirm") return {InputText("Password")};
    return {};
}

}  // namespace TB::Account::UI
