#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace TB::GameSettings {

// An on/off switch of the settings screen: a two-part switch whose "on" half wears the toggled
// colours while it is on and the "off" half while it is off. A tap flips it before any other
// click handler runs, so they read the new state.
class TBGameSettingsToggleButton : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> onBg;
    engine::Ref<engine::ui::Text> onText;
    engine::Ref<engine::ui::Image> offBg;
    engine::Ref<engine::ui::Text> offText;

    void Initialize();
    void AddOnClickListener(std::function<void()> action);
    bool IsToggledOn() const { return isToggledOn; }
    // Redraws without running the click handlers.
    void SetToggledState(bool isOn);

private:
    void DoToggle();
    bool isToggledOn = true;
    bool _initialized = false;
};

}  // namespace TB::GameSettings
