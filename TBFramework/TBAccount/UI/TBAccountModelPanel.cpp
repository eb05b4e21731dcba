/*
 * Connects the panels that the account steps open with the screens that draw them. Register files
 * a maker for a panel type and listens for opened panels; HandleOpened looks the maker up and runs
 * it, and Attach subscribes the new screen to the panel's texts, errors and closing. Taps travel
 * the other way, from a button's name through HandleButton to RaiseAction. The screen holds its
 * panel weakly, so the panel may disappear first.
 */
#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"

#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UI/TBAccountUITemplates.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace TB::Account::UI {
namespace {

// Depth first and starting with the root itself, so of several objects with the same name the
// first in child order wins. Active state is not checked, which is how HandleError finds the
// hidden error box.
engine::GameObject* FindDeep(engine::Transform* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->gameObject()->name() == name) return root->gameObject();
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* found = FindDeep(root->GetChild(i), name)) return found;
    return nullptr;
}

std::map<std::string, TBAccountPanelViews::Make>& Views() {
    static std::map<std::string, TBAccountPanelViews::Make> views;
    return views;
}

void HandleOpened(TBAccountStandInPanel* panel) {
    const auto found = Views().find(panel->Type());
    auto* account = TBAccount::Instance();
    auto* manager = account ? account->UIManager() : nullptr;
    // Without the account UI (a test of the steps alone) nothing is drawn; with it, every panel a
    // step opens has its screen, and one without is a fault.
    if (!manager) return;
    if (found == Views().end()) return engine::Debug::LogError(std::string(TBAccountStandInPanel::LogTag) + ": no screen is registered for " + panel->Type());
    // Checked before the maker runs, so a missing template is logged with its path and panel type
    // and no screen is made.
    if (!engine::Resources::LoadPrefab(manager->TemplatePathFor(panel->Type())))
        return engine::Debug::LogError(std::string(TBAccountStandInPanel::LogTag) + ": no template at " + manager->TemplatePathFor(panel->Type()) +
                                       " for " + panel->Type());
    // The maker gets shared ownership, so an opened panel must already be held by a shared_ptr.
    found->second(panel->shared_from_this(), *manager);
}

}  // namespace

void TBAccountModelPanel::Initialize() {
    TBAccountUIPanel::Initialize();
    auto* layout = PanelCanvas() ? PanelCanvas()->gameObject() : gameObject();
    for (auto* button : layout->GetComponentsInChildren<engine::ui::Button>(true)) {
        const std::string& name = button->gameObject()->name();
        // Only names that start with the prefix count: "BtnClose" raises "Close", while "CloseBtn"
        // is left alone.
        if (name.rfind("Btn", 0) != 0) continue;
        engine::Ref<TBAccountModelPanel> self(this);
        button->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [self, action = name.substr(3)] {
            if (self) self->HandleButton(action);
        }));
    }
    // The template's labels are the account module's English texts or keys, shown localised.
    for (auto* label : layout->GetComponentsInChildren<engine::ui::Text>(true))
        if (!label->text().empty()) label->SetText(Core::TBAccountMessages::GetCustomMessageLocalization(label->text(), false));
    // Hidden until HandleError has a message to show.
    if (auto* box = FindPart("ErrorBox")) box->SetActive(false);
    // The device's back button acts like a tap on "BtnClose", even in a layout without such a
    // button.
    OnPanelAndroidBackButtonTapped.Add(engine::Delegate<void()>([this] { HandleButton("Close"); }));
}

engine::GameObject* TBAccountModelPanel::FindPart(const std::string& name) const {
    auto* layout = PanelCanvas() ? PanelCanvas()->gameObject() : gameObject();
    return FindDeep(layout->transform(), name);
}

engine::ui::Text* TBAccountModelPanel::FindText(const std::string& name) const {
    auto* part = FindPart("Text" + name);
    return part ? part->GetComponent<engine::ui::Text>() : nullptr;
}

engine::ui::Button* TBAccountModelPanel::FindButton(const std::string& action) const {
    auto* part = FindPart("Btn" + action);
    return part ? part->GetComponent<engine::ui::Button>() : nullptr;
}

engine::ui::InputField* TBAccountModelPanel::FindInput(const std::string& name) const {
    auto* part = FindPart("Input" + name);
    return part ? part->GetComponent<engine::ui::InputField>() : nullptr;
}

std::string TBAccountModelPanel::InputText(const std::string& name) const {
    auto* input = FindInput(name);
    return input ? input->text() : std::string();
}

void TBAccountModelPanel::Attach(const std::shared_ptr<TBAccountStandInPanel>& model) {
    // Lets go of an earlier panel first, so the screen never listens to two at once.
    Detach();
    _model = model;
    const engine::Delegate<void(std::string, std::string)> text([this](std::string name, std::string value) { HandleText(name, value); });
    const engine::Delegate<void(std::string, std::string)> error(
        [this](std::string message, std::string code) { HandleError(message, code); });
    // The handlers hold a bare this, so they are taken off the panel before the screen is
    // destroyed.
    const engine::Delegate<void()> closed([this] {
        Detach();
        DestroyUIPanel();
    });
    model->OnTextSet.Add(text);
    model->OnErrorShown.Add(error);
    model->OnClosed.Add(closed);
    std::weak_ptr<TBAccountStandInPanel> weak = model;
    // Keeps copies of the delegates because Remove finds a listener by equality. The panel is held
    // weakly: the undo step does not keep it alive and does nothing once it is gone.
    _unsubscribe.push_back([weak, text, error, closed] {
        if (auto alive = weak.lock()) {
            alive->OnTextSet.Remove(text);
            alive->OnErrorShown.Remove(error);
            alive->OnClosed.Remove(closed);
        }
    });
    Open();
    HandleAttached();
}

void TBAccountModelPanel::Detach() {
    // The list is moved out before it runs, so an undo step that leads back here finds nothing
    // left to undo.
    auto undo = std::move(_unsubscribe);
    _unsubscribe.clear();
    for (auto& u : undo) u();
    _model.reset();
}

bool TBAccountModelPanel::RaiseAction(const std::string& action, const TBAccountStandInPanel::Args& args) {
    // The locked pointer keeps the panel alive until Raise returns, even if the action closes it
    // and its owner lets go.
    auto model = _model.lock();
    return model && model->IsOpen() && model->Raise(action, args);
}

void TBAccountModelPanel::HandleText(const std::string& name, const std::string& value) {
    if (auto* text = FindText(name)) text->SetText(value);
}

// A layout without an "ErrorBox" drops the message.
void TBAccountModelPanel::HandleError(const std::string& message, const std::string& code) {
    auto* box = FindPart("ErrorBox");
    if (!box) return;
    // The message "Wrong password" with code "12" reads "Wrong password (12)"; an empty code adds
    // no brackets.
    if (auto* text = box->transform()->Find("Text")) text->GetComponent<engine::ui::Text>()->SetText(code.empty() ? message : message + " (" + code + ")");
    box->SetActive(true);
}

void TBAccountPanelViews::Register(const std::string& type, Make make) {
    // Once, however often the templates are registered (a listener that was cleared comes back).
    // One delegate for every call: copies of it compare equal, so the listener is never doubled.
    static const engine::Delegate<void(TBAccountStandInPanel*)> opened(&HandleOpened);
    TBAccountStandInPanel::OnOpened().Remove(opened);
    TBAccountStandInPanel::OnOpened().Add(opened);
    // Registering a type again replaces its earlier maker.
    Views()[type] = std::move(make);
}

}  // namespace TB::Account::UI
