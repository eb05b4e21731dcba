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

void SetTextAndBackgroundColors(engine::ui::Text* text, engine::ui::Image* picture, bool useEnabledColors) {
    if (text) text->SetColor(useEnabledColors ? ToggledTextColor : UntoggledTextColor);
    if (picture) picture->SetColor(useEnabledColors ? ToggledBackgroundColor : UntoggledBackgroundColor);
}

}  // namespace

void TBGameSettingsToggleButton::Initialize() {
    if (_initialized) return;
    _initialized = true;
    if (!button) button = GetComponentInChildren<engine::ui::Button>(true);
    AddOnClickListener([this] {
        isToggledOn = !isToggledOn;
        DoToggle();
    });
    DoToggle();
}

void TBGameSettingsToggleButton::AddOnClickListener(std::function<void()> action) {
    if (button && action) button->onClick().AddListener(engine::Delegate<void()>(this, std::move(action)));
}

void TBGameSettingsToggleButton::SetToggledState(bool isOn) {
    isToggledOn = isOn;
    DoToggle();
}

void TBGameSettingsToggleButton::DoToggle() {
    SetTextAndBackgroundColors(onText.get(), onBg.get(), isToggledOn);
    SetTextAndBackgroundColors(offText.get(), offBg.get(), !isToggledOn);
}

}  // namespace TB::GameSettings
