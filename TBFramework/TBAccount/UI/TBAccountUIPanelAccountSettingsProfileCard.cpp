/*
 * Builds a kid's card out of UI nodes and switches it between a default and a selected look. Build
 * creates the widgets and stores references to them; Initialize connects the two buttons to the
 * card's events and sets the default look. SetDetails then fills in a kid and stores the id that
 * both events carry. ShowDefaultVisuals and MarkAsSelected are the two looks, and set the same
 * three things in opposite ways. The instance methods test each widget reference before using it,
 * so a card without one of the widgets still works.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIPanelAccountSettingsProfileCard.h"

#include <fmt/format.h>

#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Account::UI {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UINode;

const Color Ink(0.22f, 0.17f, 0.12f, 1.0f);

// The label hangs from the card's top centre, so a more negative y puts it lower. It takes no
// pointer hits itself, which leaves them to the card's button.
engine::ui::Text* Label(UINode& card, const char* name, Vector2 position, Vector2 size, int fontSize) {
    UINode node = card.Child(name).Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Position(position).Size(size);
    auto* text = node.AddText("", fontSize);
    text->SetColor(Ink);
    text->SetRaycastTarget(false);
    return text;
}

// Both pictures are placed on the same 72 by 72 square in the top left corner, so they rely on
// SetDetails to show at most one of them.
engine::GameObject* Picture(UINode& card, const char* name, const char* sign, const Color& color) {
    UINode node = card.Child(name).Anchors({0.0f, 1.0f}, {0.0f, 1.0f}).Pivot({0.0f, 1.0f}).Position({12.0f, -12.0f}).Size({72.0f, 72.0f});
    node.AddImage(color, "QLPopup/Button")->SetRaycastTarget(false);
    auto* text = node.Child("Sign").Stretch().AddText(sign, 40);
    text->SetColor(Color::white());
    text->SetRaycastTarget(false);
    return node.gameObject();
}

}  // namespace

TBAccountUIPanelAccountSettingsProfileCard* TBAccountUIPanelAccountSettingsProfileCard::Build(engine::Transform* parent, bool portrait,
                                                                                            const std::string& defaultName) {
    UINode card(engine::GameObject::CreateUI(TemplateName, parent));
    // The labels below take their width from this size less 24: 256 in portrait, 296 in landscape.
    // The lowest one starts 196 down and is 40 high, so it ends at 236, inside the smaller height
    // of 250.
    const Vector2 size = portrait ? Vector2(280.0f, 300.0f) : Vector2(320.0f, 250.0f);
    card.Size(size);
    auto* select = card.AddButton("", 30);
    card.Get<engine::ui::Image>()->SetColor(Color(0.97f, 0.95f, 0.9f, 1.0f));
    // The button's own text child, if there is one, is not needed, as the card writes its texts
    // into the labels made below.
    if (auto* empty = card.gameObject()->transform()->Find("Text")) engine::DestroyImmediate(empty->gameObject());
    auto* self = card.Add<TBAccountUIPanelAccountSettingsProfileCard>();
    self->_selectButton = select;

    // A green tint at 18% opacity over the whole card. It must not be a raycast target, or it
    // would lie in the way of the select button.
    UINode indicator = card.Child("SelectedIndicator").Stretch();
    indicator.AddImage(Color(0.16f, 0.55f, 0.3f, 0.18f), "QLPopup/Button")->SetRaycastTarget(false);
    self->_selectedIndicator = indicator.gameObject();
    self->_boyIcon = Picture(card, "BoyIcon", "男", Color(0.25f, 0.5f, 0.85f, 1.0f));
    self->_girlIcon = Picture(card, "GirlIcon", "女", Color(0.9f, 0.4f, 0.6f, 1.0f));
    // The name sits below the pictures and the pen, so neither covers it.
    self->_nameText = Label(card, "TextName", {0.0f, -92.0f}, {size.x - 24.0f, 56.0f}, 40);
    // This text stays until SetDetails brings a name that is not blank.
    self->_nameText->SetText(defaultName);
    self->_ageText = Label(card, "TextAge", {0.0f, -150.0f}, {size.x - 24.0f, 44.0f}, 32);
    self->_kidIDText = Label(card, "TextKidID", {0.0f, -196.0f}, {size.x - 24.0f, 40.0f}, 28);

    // The pen's square starts 12 below the top and ends at 84, above the name label at 92.
    UINode edit = card.Child("BtnEditKid").Anchors({1.0f, 1.0f}, {1.0f, 1.0f}).Pivot({1.0f, 1.0f}).Position({-12.0f, -12.0f});
    edit.Size({72.0f, 72.0f});
    self->_editProfileButton = edit.AddButton("改", 34);
    edit.Get<engine::ui::Image>()->SetColor(Color(0.16f, 0.55f, 0.3f, 1.0f));
    return self;
}

// Only buttons whose references are already set get a listener, so the references have to be
// filled before this runs. The handlers read _profileId when the tap comes, not now, so SetDetails
// may follow later and may change the kid without any rewiring.
void TBAccountUIPanelAccountSettingsProfileCard::Initialize() {
    engine::Ref<TBAccountUIPanelAccountSettingsProfileCard> self(this);
    if (_editProfileButton)
        _editProfileButton->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [self] {
            if (self) self->OnProfileSelectedForEditing.Invoke(self->_profileId);
        }));
    if (_selectButton)
        _selectButton->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [self] {
            if (self) self->OnProfileClicked.Invoke(self->_profileId);
        }));
    ShowDefaultVisuals();
}

void TBAccountUIPanelAccountSettingsProfileCard::SetDetails(int64_t kidId, const std::string& name, int age, const std::string& gender) {
    using Core::TBAccountMessages;
    _profileId = kidId;
    if (_kidIDText) _kidIDText->SetText(fmt::format("{0} {1}", TBAccountMessages::GetLocalizedMessage(TBAccountMessages::ID), kidId));
    // A blank name leaves the label's present text alone, which on a new card is the default name
    // from Build.
    if (_nameText && !engine::Utf::IsBlank(name)) _nameText->SetText(name);
    if (_ageText) _ageText->SetText(TBAccountMessages::GetLocalizedMessage(TBAccountMessages::Age) + " " + std::to_string(age));
    // The match is exact: "M" shows the boy, "F" the girl, and anything else, including an empty
    // gender, hides both pictures.
    if (_boyIcon) _boyIcon->SetActive(gender == "M");
    if (_girlIcon) _girlIcon->SetActive(gender == "F");
}

void TBAccountUIPanelAccountSettingsProfileCard::ShowDefaultVisuals() {
    if (_editProfileButton) _editProfileButton->gameObject()->SetActive(false);
    if (_selectButton) _selectButton->SetInteractable(true);
    if (_selectedIndicator) _selectedIndicator->SetActive(false);
}

// The card stops taking taps while it is selected, so OnProfileClicked is not raised for the kid
// already chosen. showIndicator controls just the tint; the pen appears either way.
void TBAccountUIPanelAccountSettingsProfileCard::MarkAsSelected(bool showIndicator) {
    if (_editProfileButton) _editProfileButton->gameObject()->SetActive(true);
    if (_selectButton) _selectButton->SetInteractable(false);
    if (_selectedIndicator) _selectedIndicator->SetActive(showIndicator);
}

}  // namespace TB::Account::UI
