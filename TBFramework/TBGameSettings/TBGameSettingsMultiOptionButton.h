#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TBFramework/TBGameSettings/TBGameSettingsButton.h"

namespace engine {
class GameObject;
}

namespace TB::GameSettings {

// A multiple-choice entry: one option per setting, in order, exactly one selected. A click
// selects its option (even the one already selected) and then runs the entry's actions.
class TBGameSettingsMultiOptionButton : public TBGameSettingsButton {
public:
    static constexpr const char* ClassName = "TBGameSettingsMultiOptionButton";

    // The option made for each setting (inactive in the entry's template) and where copies go.
    engine::Ref<engine::GameObject> optionTemplate;
    engine::Ref<engine::GameObject> settingsContainer;

    // Builds the options; a current index out of range selects the first (logged).
    void SetToggleData(const std::vector<std::string>& settings, int currentButtonIndex);
    void AddOnClickListener(std::function<void()> action) override;
    // Selects without running any action; out of range: logged, nothing changes.
    void SetState(int buttonIndex);
    std::string CurrentSetting() const;
    int CurrentButtonIndex() const { return _current; }
    int OptionCount() const { return static_cast<int>(_options.size()); }
    // Presses option `index` as a finger would (for scripted runs).
    engine::ui::Button* OptionButton(int index) const;

private:
    void Select(int index);

    std::vector<engine::Ref<engine::GameObject>> _options;
    std::vector<std::string> _settings;
    std::vector<std::function<void()>> _actions;
    int _current = 0;
};

}  // namespace TB::GameSettings
