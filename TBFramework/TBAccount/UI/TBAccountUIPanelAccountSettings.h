#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "TBFramework/TBAccount/API/TBAccountUserData.h"
#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelAccountSettingsProfileCard.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::Account::UI {

// The account home: the masked login, a card per kid (tap to switch to it, its pen to edit it),
// the active kid marked and brought into view, add a kid while the limit allows, edit the
// account, log out.
class TBAccountUIPanelAccountSettings : public TBAccountModelPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelAccountSettings";
    // Where the selected card is moved among the row's children, so it shows beside the first.
    static constexpr int SelectedProfileIndex = 1;

    engine::Event<int64_t> OnBtnProfileEditClicked;
    engine::Event<int64_t> OnProfileSelected;

    void CreateProfileCards(const std::vector<API::KidProfileData>& kids, bool useFakeAge);
    void SetSelectedProfile(int64_t kidId);
    void CenterSelectedProfile();
    // Null when the kid has no card.
    TBAccountUIPanelAccountSettingsProfileCard* Card(int64_t kidId) const;
    TBAccountUIPanelAccountSettingsProfileCard* SelectedCard() const { return _selectedCard.get(); }

protected:
    void Initialize() override;
    void HandleText(const std::string& name, const std::string& value) override;

private:
    std::map<int64_t, engine::Ref<TBAccountUIPanelAccountSettingsProfileCard>> _cards;
    engine::Ref<TBAccountUIPanelAccountSettingsProfileCard> _selectedCard;
    bool _centred = false;

    ENGINE_FIELDS(_landscapeUIComponet, _portraitUIComponet)
};

}  // namespace TB::Account::UI
