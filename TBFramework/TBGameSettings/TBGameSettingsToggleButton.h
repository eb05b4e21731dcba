#pragma once

#include <functional>

#include "TBFramework/TBGameSettings/TBGameSettingsButton.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace TB::GameSettings {

// The switches' and options' colours: toggled or untoggled text and background.
class TBGameSettingToggleButtonColorHelper {
public:
    static void SetTextAndBackgroundColors(engine::ui::Text* text, engine::ui::Image* picture, bool useEnabledColors);
};

// An on/off switch of the settings screen: a two-part switch whose "on" half wears the toggled
// colours while it is on and the "off" half while it is off. A tap flips it before any other
// click handler runs, so they read the new state.
class TBGameSettingsToggleButton : public TBGameSettingsButton {
public:
    engine::Ref<engine::ui::Image> onBg;
    engine::Ref<engine::ui::Text> onText;
    engine::Ref<engine::ui::Image> offBg;
    engine::Ref<engine::ui::Text> offText;

    void Initialize() override;
    bool IsToggledOn() const { return isToggledOn; }
    // Redraws without running the click handlers.
    void SetToggledState(bool isOn);

private:
    void DoToggle();
    bool isToggledOn = true;
    bool _initialized = false;
};

}  // namespace TB::GameSettings
