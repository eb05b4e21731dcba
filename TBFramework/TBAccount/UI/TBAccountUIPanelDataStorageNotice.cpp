/*
 * Adds clickable text to the notice in each layout and turns taps into the step's actions. A link
 * tap goes through LinkAction and is raised directly, while a button tap goes through
 * HandleButton, which keeps "Close" and "Cancel" to itself and passes the rest to the base panel.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIPanelDataStorageNotice.h"

#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "engine/core/GameObject.h"

namespace TB::Account::UI {
namespace {

const engine::Color Ink(0.22f, 0.17f, 0.12f, 1.0f);
const engine::Color LinkBlue(0.12f, 0.36f, 0.7f, 1.0f);

}  // namespace

std::string TBAccountUIPanelDataStorageNotice::LinkAction(const std::string& linkId) {
    // The order matters for an id that holds both marks, which counts as the terms of service.
    // "childrenprotection" contains neither "tos" nor "pp", so it gets past both searches to the
    // exact test.
    if (linkId.find(TOSTextID) != std::string::npos) return "TermsOfService";
    if (linkId.find(PrivacyPolicyTextID) != std::string::npos) return "PrivacyPolicy";
    if (linkId == ChildProtectionTextID) return "ChildProtection";
    return {};
}

void TBAccountUIPanelDataStorageNotice::Initialize() {
    TBAccountModelPanel::Initialize();
    // The notice's links are drawn and hit by the clickable text the layout's "Notice" part gets.
    for (auto* layout : {_landscapeUIComponet.get(), _portraitUIComponet.get()}) {
        if (!layout) continue;
        auto* part = layout->transform()->Find("Card/Column/Notice");
        // A part that already has the clickable text is skipped, so running this again adds
        // neither a second component nor a second link listener.
        if (!part || part->GetComponent<Base::UIClickableText>()) continue;
        auto* links = part->gameObject()->AddComponent<Base::UIClickableText>();
        links->SetFontSize(34);
        links->SetColor(Ink);
        links->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
        links->hyperlinkColor = engine::Color32(LinkBlue);
        links->SetText(Core::TBAccountMessages::GetCustomMessageLocalization(NoticeText, false));
        engine::Ref<TBAccountUIPanelDataStorageNotice> self(this);
        links->OnLinkClicked.Add(engine::Delegate<void(std::string)>([self](std::string id) {
            const std::string action = LinkAction(id);
            // An id that LinkAction does not know gives an empty action, and the tap then raises
            // nothing.
            if (self && !action.empty()) self->RaiseAction(action, {});
        }));
    }
}

void TBAccountUIPanelDataStorageNotice::HandleButton(const std::string& action) {
    if (action == "Close") return;  // the back key
    // Cancel ends here and is not raised as an action, so a step cannot wait for it.
    if (action == "Cancel") {
        // Closed first; nobody has to hear of it.
        if (auto* model = Model()) model->Close();
        return;
    }
    TBAccountModelPanel::HandleButton(action);
}

}  // namespace TB::Account::UI
