#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace TB::Account::UI {

// One kid's card on the account settings: its name (the template's while the kid has none), its
// ID and age, a boy's or a girl's picture; tapping it picks the kid, its pen (shown while the card
// is the selected one) edits it.
class TBAccountUIPanelAccountSettingsProfileCard : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ProfileCard";

    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::ui::Text> _ageText;
    engine::Ref<engine::ui::Text> _kidIDText;
    engine::Ref<engine::ui::Button> _editProfileButton;
    engine::Ref<engine::ui::Button> _selectButton;
    engine::Ref<engine::GameObject> _selectedIndicator;
    engine::Ref<engine::GameObject> _boyIcon;
    engine::Ref<engine::GameObject> _girlIcon;
    int64_t _profileId = 0;

    engine::Event<int64_t> OnProfileSelectedForEditing;
    engine::Event<int64_t> OnProfileClicked;

    // A card's template under `parent`, its name label holding `defaultName`.
    static TBAccountUIPanelAccountSettingsProfileCard* Build(engine::Transform* parent, bool portrait, const std::string& defaultName);

    void Initialize();
    void SetDetails(int64_t kidId, const std::string& name, int age, const std::string& gender);
    void ShowDefaultVisuals();
    void MarkAsSelected(bool showIndicator);
};

}  // namespace TB::Account::UI
