/*
 * Builds one clickable copy of a template per setting and keeps one index as the selection.
 * Clicks, SetState and the initial choice all go through Select, which stores the index and
 * recolours the options; only a click then runs the added actions.
 */
#include "TBFramework/TBGameSettings/TBGameSettingsMultiOptionButton.h"

#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBGameSettings/TBGameSettingsToggleButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::GameSettings {

void TBGameSettingsMultiOptionButton::SetToggleData(const std::vector<std::string>& settings, int currentButtonIndex) {
    if (currentButtonIndex < 0 || currentButtonIndex >= static_cast<int>(settings.size())) {
        Base::TBLogger::Log(ClassName, "Default setting index is out of bounds!");
        // With three settings, an index of 3 or -1 becomes 0. An empty list also ends at 0, and
        // CurrentSetting then answers an empty string.
        currentButtonIndex = 0;
    }
    _settings = settings;
    if (!optionTemplate || !settingsContainer) return;
    for (int i = 0; i < static_cast<int>(settings.size()); ++i) {
        auto* option = engine::Instantiate(optionTemplate.get(), settingsContainer->transform(), false);
        option->SetName("Option" + std::to_string(i));
        option->SetActive(true);
        if (auto* text = option->GetComponentInChildren<engine::ui::Text>(true)) text->SetText(settings[static_cast<size_t>(i)]);
        if (auto* button = option->GetComponent<engine::ui::Button>()) {
            // Selecting first lets the actions read the new choice through CurrentSetting and
            // CurrentButtonIndex. The list of actions is read at click time, so those added after
            // the options were built run too.
            button->onClick().AddListener(engine::Delegate<void()>(this, [this, i] {
                Select(i);
                for (const auto& action : _actions) action();
            }));
        }
        _options.emplace_back(option);
    }
    Select(currentButtonIndex);
}

// Replaces the base's single-button hookup: the actions are kept here because several option
// buttons share them.
void TBGameSettingsMultiOptionButton::AddOnClickListener(std::function<void()> action) {
    if (action) _actions.push_back(std::move(action));
}

void TBGameSettingsMultiOptionButton::SetState(int buttonIndex) {
    if (buttonIndex < 0 || buttonIndex >= OptionCount()) {
        Base::TBLogger::Log(ClassName, "Current setting index is out of bounds!");
        return;
    }
    Select(buttonIndex);
}

std::string TBGameSettingsMultiOptionButton::CurrentSetting() const {
    return _current < static_cast<int>(_settings.size()) ? _settings[static_cast<size_t>(_current)] : std::string();
}

engine::ui::Button* TBGameSettingsMultiOptionButton::OptionButton(int index) const {
    if (index < 0 || index >= OptionCount() || !_options[static_cast<size_t>(index)]) return nullptr;
    return _options[static_cast<size_t>(index)]->GetComponent<engine::ui::Button>();
}

// Expects an index the caller has checked. Every option is recoloured, not just the two that
// change, so the previous selection need not be known.
void TBGameSettingsMultiOptionButton::Select(int index) {
    _current = index;
    for (int i = 0; i < OptionCount(); ++i) {
        auto* option = _options[static_cast<size_t>(i)].get();
        if (!option) continue;
        TBGameSettingToggleButtonColorHelper::SetTextAndBackgroundColors(option->GetComponentInChildren<engine::ui::Text>(true),
                                                                         option->GetComponent<engine::ui::Image>(), i == index);
    }
}

}  // namespace TB::GameSettings
