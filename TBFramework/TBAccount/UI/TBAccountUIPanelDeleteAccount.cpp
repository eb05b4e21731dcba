#include "TBFramework/TBAccount/UI/TBAccountUIPanelDeleteAccount.h"

#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace TB::Account::UI {
namespace {

using engine::ui::UINode;
using L = TBAccountPanelLayout;

std::string Lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void Build(UINode& root, bool landscape) {
    UINode card = L::Card(root, landscape, landscape ? engine::Vector2(1100.0f, 860.0f) : engine::Vector2(940.0f, 1100.0f));
    UINode column = L::Column(card, 70.0f, 24.0f);
    L::Line(column, "Header", 56, 90.0f, Core::TBAccountMessages::GetLocalizedMessage("Delete Account"));
    L::Line(column, "Instruction", 34, 110.0f,
            Core::TBAccountMessages::GetLocalizedMessage("Enter your password and type \"Delete\" to confirm."));
    L::Input(column, "Password", Core::TBAccountMessages::GetLocalizedMessage("Password"), true);
    L::Input(column, "DeleteWord", Core::TBAccountMessages::GetLocalizedMessage(Core::TBAccountMessages::Delete));
    UINode buttons = L::Row(column, "Buttons", L::ButtonHeight, 40.0f);
    L::Button(buttons, "Confirm", Core::TBAccountMessages::GetLocalizedMessage(Core::TBAccountMessages::Delete), 400.0f);
    L::CloseButton(card);
    L::ErrorBox(card);
}

}  // namespace

void TBAccountUIPanelDeleteAccount::RegisterTemplate() { L::RegisterTemplate<TBAccountUIPanelDeleteAccount>(&Build); }

bool TBAccountUIPanelDeleteAccount::IsDeleteEnabled(const std::string& password, const std::string& word) {
    if (engine::Utf::IsBlank(password) || engine::Utf::IsBlank(word)) return false;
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
