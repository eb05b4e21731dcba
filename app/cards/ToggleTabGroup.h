#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace TB::QL::Cards {

// One level tab of the card library and the trophy page.
class ToggleTab : public engine::Behaviour {
public:
    void Setup(int index, const std::string& name, std::function<void(int)> callback);
    // Enabled: clickable, in the enabled colour; the selected tab is disabled.
    void ToggleEnable(bool enable);
    int Index() const { return _index; }
    engine::ui::Button* button() const { return _button.get(); }
    engine::ui::Text* text() const { return _text.get(); }

private:
    engine::Ref<engine::ui::Text> _text;
    engine::Color _disableTextColor{0.55f, 0.3f, 0.1f, 1.0f};
    engine::Color _enableTextColor{0.16f, 0.16f, 0.2f, 1.0f};
    engine::Ref<engine::ui::Button> _button;
    int _index = 0;
    std::function<void(int)> _callback;

    ENGINE_FIELDS(_text, _disableTextColor, _enableTextColor, _button)
};

// The level tabs: the template tab is the first one, further tabs are its copies.
class ToggleTabGroup : public engine::Behaviour {
public:
    // Rebuilds the tabs for `names` and selects `firstIndex` at once.
    void Setup(const std::vector<std::string>& names, int firstIndex, std::function<void(int)> onTabSelect);
    std::vector<ToggleTab*> Tabs() const;

private:
    void HandleOnTab(int index);

    engine::Ref<ToggleTab> _toggleTabPrefab;
    std::vector<engine::Ref<ToggleTab>> _toggleTabs;
    std::function<void(int)> _onTabSelectCallback;

    ENGINE_FIELDS(_toggleTabPrefab)
};

}  // namespace TB::QL::Cards
