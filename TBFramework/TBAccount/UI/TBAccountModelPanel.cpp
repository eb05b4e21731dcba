#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"

#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UI/TBAccountUITemplates.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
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

using engine::Color;
using engine::Vector2;
using engine::ui::UINode;

const Color Ink(0.22f, 0.17f, 0.12f, 1.0f);
const Color ButtonGreen(0.16f, 0.55f, 0.3f, 1.0f);
const Color ButtonPale(0.93f, 0.9f, 0.84f, 1.0f);
const Color ErrorRed(0.72f, 0.16f, 0.12f, 1.0f);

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
    if (found == Views().end() || !manager) return;
    found->second(panel->shared_from_this(), *manager);
}

void AddElement(const UINode& node, float height) {
    auto* element = node.Add<engine::ui::LayoutElement>();
    element->SetMinHeight(height);
    element->SetPreferredHeight(height);
}

}  // namespace

void TBAccountModelPanel::Initialize() {
    TBAccountUIPanel::Initialize();
    auto* layout = PanelCanvas() ? PanelCanvas()->gameObject() : gameObject();
    for (auto* button : layout->GetComponentsInChildren<engine::ui::Button>(true)) {
        const std::string& name = button->gameObject()->name();
        if (name.rfind("Btn", 0) != 0) continue;
        engine::Ref<TBAccountModelPanel> self(this);
        button->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [self, action = name.substr(3)] {
            if (self) self->HandleButton(action);
        }));
    }
    if (auto* box = FindPart("ErrorBox")) box->SetActive(false);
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
    Detach();
    _model = model;
    const engine::Delegate<void(std::string, std::string)> text([this](std::string name, std::string value) { HandleText(name, value); });
    const engine::Delegate<void(std::string, std::string)> error(
        [this](std::string message, std::string code) { HandleError(message, code); });
    const engine::Delegate<void()> closed([this] {
        Detach();
        DestroyUIPanel();
    });
    model->OnTextSet.Add(text);
    model->OnErrorShown.Add(error);
    model->OnClosed.Add(closed);
    std::weak_ptr<TBAccountStandInPanel> weak = model;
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
    auto undo = std::move(_unsubscribe);
    _unsubscribe.clear();
    for (auto& u : undo) u();
    _model.reset();
}

bool TBAccountModelPanel::RaiseAction(const std::string& action, const TBAccountStandInPanel::Args& args) {
    auto model = _model.lock();
    return model && model->IsOpen() && model->Raise(action, args);
}

void TBAccountModelPanel::HandleText(const std::string& name, const std::string& value) {
    if (auto* text = FindText(name)) text->SetText(value);
}

void TBAccountModelPanel::HandleError(const std::string& message, const std::string& code) {
    auto* box = FindPart("ErrorBox");
    if (!box) return;
    if (auto* text = box->transform()->Find("Text")) text->GetComponent<engine::ui::Text>()->SetText(code.empty() ? message : message + " (" + code + ")");
    box->SetActive(true);
}

void TBAccountPanelViews::Register(const std::string& type, Make make) {
    // Once, however often the templates are registered (a listener that was cleared comes back).
    const engine::Delegate<void(TBAccountStandInPanel*)> opened(&HandleOpened);
    TBAccountStandInPanel::OnOpened().Remove(opened);
    TBAccountStandInPanel::OnOpened().Add(opened);
    Views()[type] = std::move(make);
}

UINode TBAccountPanelLayout::Card(UINode& root, bool landscape, Vector2 size) {
    UINode canvas = TBAccountUITemplates::CreateLayoutCanvas(root, landscape);
    canvas.Add<TBAccountUIPanelOrientationComponent>();
    UINode card = canvas.Child("Card").Size(size);
    card.AddImage(Color::white(), "TBGenericPopup/Card");
    return card;
}

UINode TBAccountPanelLayout::Column(const UINode& parent, float inset, float spacing) {
    UINode column = parent.Child("Column").Stretch();
    column.rectTransform()->SetOffsetMin(Vector2(inset, inset));
    column.rectTransform()->SetOffsetMax(Vector2(-inset, -inset));
    auto* layout = column.Add<engine::ui::VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    return column;
}

engine::ui::Text* TBAccountPanelLayout::Line(const UINode& column, const std::string& name, int fontSize, float height,
                                             const std::string& text) {
    UINode line = column.Child("Text" + name);
    line.Size({0.0f, height});
    auto* label = line.AddText(text, fontSize);
    label->SetColor(Ink);
    label->SetRaycastTarget(false);
    AddElement(line, height);
    return label;
}

engine::ui::InputField* TBAccountPanelLayout::Input(const UINode& column, const std::string& name, const std::string& placeholder,
                                                    bool password) {
    UINode node = column.Child("Input" + name);
    node.Size({0.0f, 100.0f});
    auto* field = node.AddInputField(placeholder, 40);
    node.Get<engine::ui::Image>()->SetColor(Color(0.97f, 0.95f, 0.9f, 1.0f));
    if (password) field->SetContentType(engine::ui::InputField::ContentType::Password);
    AddElement(node, 100.0f);
    return field;
}

engine::ui::Button* TBAccountPanelLayout::Button(const UINode& parent, const std::string& action, const std::string& label, float width,
                                                 bool secondary) {
    UINode node = parent.Child("Btn" + action);
    node.Size({width, ButtonHeight});
    auto* button = node.AddButton(label, 40);
    auto* face = node.Get<engine::ui::Image>();
    face->SetSprite("TBBase/UI/Button");
    face->SetColor(secondary ? ButtonPale : ButtonGreen);
    auto* text = node.gameObject()->transform()->Find("Text")->GetComponent<engine::ui::Text>();
    text->SetColor(secondary ? Ink : Color::white());
    auto* element = node.Add<engine::ui::LayoutElement>();
    element->SetMinHeight(ButtonHeight);
    element->SetPreferredHeight(ButtonHeight);
    element->SetPreferredWidth(width);
    return button;
}

UINode TBAccountPanelLayout::Row(const UINode& column, const std::string& name, float height, float spacing) {
    UINode row = column.Child(name);
    row.Size({0.0f, height});
    auto* layout = row.Add<engine::ui::HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    AddElement(row, height);
    return row;
}

void TBAccountPanelLayout::CloseButton(const UINode& card) {
    UINode node = card.Child("BtnClose").Anchors({1.0f, 1.0f}, {1.0f, 1.0f}).Pivot({1.0f, 1.0f}).Position({-24.0f, -24.0f});
    node.Size({90.0f, 90.0f});
    node.AddButton("×", 60);
    node.Get<engine::ui::Image>()->SetColor(ButtonPale);
    node.gameObject()->transform()->Find("Text")->GetComponent<engine::ui::Text>()->SetColor(Ink);
}

void TBAccountPanelLayout::ErrorBox(const UINode& card) {
    UINode box = card.Child("ErrorBox").Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -16.0f});
    box.Size({-80.0f, 90.0f});
    box.AddImage(Color(1.0f, 0.93f, 0.9f, 1.0f));
    auto* text = box.Child("Text").Stretch(10.0f).AddText("", 34);
    text->SetColor(ErrorRed);
    text->SetRaycastTarget(false);
    box.Active(false);
}

void TBAccountPanelLayout::RegisterTemplate(const std::string& className, std::function<void(UINode& root)> addPanel,
                                            void (*build)(UINode& root, bool landscape),
                                            std::function<void(UINode& root, engine::GameObject*, engine::GameObject*)> keep) {
    engine::Resources::RegisterPrefab(std::string("Panels/") + className, [className, addPanel, build, keep](engine::Transform* parent) {
        engine::ui::UIBuilder::EnsureEventSystem();
        UINode root(engine::GameObject::Create(className, parent));
        addPanel(root);
        build(root, true);
        auto* landscape = root.gameObject()->transform()->GetChild(root.gameObject()->transform()->childCount() - 1)->gameObject();
        build(root, false);
        auto* portrait = root.gameObject()->transform()->GetChild(root.gameObject()->transform()->childCount() - 1)->gameObject();
        keep(root, landscape, portrait);
        return root.gameObject();
    });
}

}  // namespace TB::Account::UI
