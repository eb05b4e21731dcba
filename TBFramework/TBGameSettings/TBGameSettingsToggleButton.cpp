/*
 * Keeps a two-part switch's colours in step with one flag. Taps and SetToggledState both change
 * that flag and end in DoToggle, which paints the two halves oppositely.
 */
#include "TBFramework/TBGameSettings/TBGameSettingsToggleButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::GameSettings {
namespace {

// The switch's colours (text, background), toggled and untoggled.
const engine::Color ToggledBackgroundColor(0.77f, 0.92f, 1.0f, 1.0f);
const engine::Color ToggledTextColor(0.0f, 0.51f, 0.8f, 1.0f);
const engine::Color UntoggledBackgroundColor(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color UntoggledTextColor(0.0f, 0.0f, 0.0f, 0.25f);

}  // namespace

void TBGameSettingToggleButtonColorHelper::SetTextAndBackgroundColors(engine::ui::Text* text, engine::ui::Image* picture, bool useEnabledColors) {
    // Either part may be null and is then skipped, while the other is still coloured.
    if (text) text->SetColor(useEnabledColors ? ToggledTextColor : UntoggledTextColor);
    if (picture) picture->SetColor(useEnabledColors ? ToggledBackgroundColor : UntoggledBackgroundColor);
}

void TBGameSettingsToggleButton::Initialize() {
    // A second run would add a second flip, and two flips on one tap cancel out.
    if (_initialized) return;
    _initialized = true;
    TBGameSettingsButton::Initialize();
    AddOnClickListener([this] {
        isToggledOn = !isToggledOn;
        DoToggle();
    });
    DoToggle();
}

void TBGameSettingsToggleButton::SetToggledState(bool isOn) {
    isToggledOn = isOn;
    DoToggle();
}

void TBGameSettingsToggleButton::DoToggle() {
    TBGameSettingToggleButtonColorHelper::SetTextAndBackgroundColors(onText.get(), onBg.get(), isToggledOn);
    // The off half takes the inverse flag: with isToggledOn false, offText turns blue and onText
    // black at 0.25 alpha.
    TBGameSettingToggleButtonColorHelper::SetTextAndBackgroundColors(offText.get(), offBg.get(), !isToggledOn);
}

}  // namespace TB::GameSettings
