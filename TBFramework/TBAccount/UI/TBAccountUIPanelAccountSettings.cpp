/*
 * Shows the account's kids as a row of cards and reports taps on them. HandleText drives it:
 * "Kids" rebuilds the cards from the account's user data and "Selected" marks one, so the
 * selection has to come after the cards it refers to. Taps go from a card to the panel's own
 * events and from there to RaiseAction. _selectedCard and _centred belong to the current set of
 * cards and are reset with it.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIPanelAccountSettings.h"

#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelAccountSettingsProfileCard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace TB::Account::UI {
namespace {

// Gives -1 for text without a leading number or one out of range: "12" gives 12, "" gives -1.
// Unless a kid has the id -1, Card finds nothing for it and the mark is cleared.
int64_t ToId(const std::string& text) {
    try {
        return std::stoll(text);
    } catch (...) {
        return -1;
    }
}

}  // namespace

void TBAccountUIPanelAccountSettings::Initialize() {
    TBAccountModelPanel::Initialize();
    // The step takes the kids' taps as its actions, with the kid's id.
    OnBtnProfileEditClicked.Add(engine::Delegate<void(int64_t)>(this, [this](int64_t id) { RaiseAction("EditKid", {std::to_string(id)}); }));
    OnProfileSelected.Add(engine::Delegate<void(int64_t)>(this, [this](int64_t id) { RaiseAction("SelectKid", {std::to_string(id)}); }));
}

void TBAccountUIPanelAccountSettings::HandleText(const std::string& name, const std::string& value) {
    if (name == "AddKidButton") {
        // Only the exact value "shown" shows the button; anything else hides it.
        if (auto* add = FindButton("AddKid")) add->gameObject()->SetActive(value == "shown");
        return;
    }
    if (name == "Kids") {
        auto* account = TBAccount::Instance();
        auto* manager = account ? account->UserAccountManager() : nullptr;
        // Without an account or its manager the list is empty, which removes the old cards and
        // builds none.
        CreateProfileCards(manager ? manager->AccountUserData().data.kidProfileDatas : std::vector<API::KidProfileData>{}, false);
        return;
    }
    if (name == "Selected") {
        // Sets _selectedCard, which CenterSelectedProfile reads, so it has to run first.
        SetSelectedProfile(ToId(value));
        // The first selection of these cards brings the active kid into view; a switch only marks it.
        if (!_centred) CenterSelectedProfile();
        _centred = true;
        return;
    }
    TBAccountModelPanel::HandleText(name, value);
}

TBAccountUIPanelAccountSettingsProfileCard* TBAccountUIPanelAccountSettings::Card(int64_t kidId) const {
    const auto it = _cards.find(kidId);
    return it == _cards.end() ? nullptr : it->second.get();
}

void TBAccountUIPanelAccountSettings::CreateProfileCards(const std::vector<API::KidProfileData>& kids, bool /*useFakeAge*/) {
    // Destroyed at once, not at the end of the frame: CenterSelectedProfile counts the row's
    // children, and old cards still there would be counted too.
    for (auto& [id, card] : _cards)
        if (card) engine::DestroyImmediate(card->gameObject());
    _cards.clear();
    _selectedCard = nullptr;
    _centred = false;
    auto* row = FindPart("Kids");
    if (!row) return;
    // LoadPanel takes the canvas from the chosen layout, so the name of that layout's object
    // decides the card's shape; renaming it in the template would change the result.
    const bool portrait = PanelCanvas() && PanelCanvas()->gameObject()->name() == "Portrait";
    const std::string defaultName = Core::TBAccountMessages::GetCustomMessageLocalization("Kid", false);
    for (const auto& kid : kids) {
        auto* card = TBAccountUIPanelAccountSettingsProfileCard::Build(row->transform(), portrait, defaultName);
        card->gameObject()->SetName(TBAccountUIPanelAccountSettingsProfileCard::TemplateName + std::to_string(kid.id));
        card->Initialize();
        card->SetDetails(kid.id, kid.name, kid.age, kid.gender);
        card->OnProfileSelectedForEditing.Add(engine::Delegate<void(int64_t)>(this, [this](int64_t id) { OnBtnProfileEditClicked.Invoke(id); }));
        card->OnProfileClicked.Add(engine::Delegate<void(int64_t)>(this, [this](int64_t id) { OnProfileSelected.Invoke(id); }));
        _cards[kid.id] = card;
    }
}

// The old mark goes first, so at most one card is marked; an id without a card leaves none marked.
void TBAccountUIPanelAccountSettings::SetSelectedProfile(int64_t kidId) {
    if (_selectedCard) _selectedCard->ShowDefaultVisuals();
    _selectedCard = Card(kidId);
    if (_selectedCard) _selectedCard->MarkAsSelected(true);
}

void TBAccountUIPanelAccountSettings::CenterSelectedProfile() {
    auto* row = FindPart("Kids");
    if (!row || row->transform()->childCount() == 0 || !_selectedCard) return;
    const int last = row->transform()->childCount() - 1;
    // Moves the card among its siblings and does not scroll. The index is capped at the last
    // child: with two cards last is 1, so a larger SelectedProfileIndex becomes 1.
    _selectedCard->transform()->SetSiblingIndex(std::min(SelectedProfileIndex, last));
}

}  // namespace TB::Account::UI
