#include "TBFramework/TBBase/WebView/TBBaseWebViewToolbarCustomVisual.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::Base::WebView::Core {

void TBBaseWebViewToolbarCustomVisual::Initialize() {
    _rect = rectTransform();
    auto raise = [](engine::Ref<engine::ui::Button>& button, engine::Event<>& event) {
        if (button) button->onClick().AddListener([&event] { event.Invoke(); });
    };
    raise(_doneButton, OnDoneButtonPressed);
    raise(_backButton, OnBackButtonPressed);
    raise(_forwardButton, OnForwardButtonPressed);
}

void TBBaseWebViewToolbarCustomVisual::SetNavigationButtonState(bool canGoBack, bool canGoForward) {
    if (_backButton) _backButton->SetInteractable(canGoBack);
    if (_forwardButton) _forwardButton->SetInteractable(canGoForward);
}

void TBBaseWebViewToolbarCustomVisual::Show() { gameObject()->SetActive(true); }
void TBBaseWebViewToolbarCustomVisual::Hide() { gameObject()->SetActive(false); }
bool TBBaseWebViewToolbarCustomVisual::IsVisible() const { return gameObject()->activeSelf(); }

void TBBaseWebViewToolbarCustomVisual::SetShowToolbarNavigationButtons(bool show) {
    if (_backButton) _backButton->gameObject()->SetActive(show);
    if (_forwardButton) _forwardButton->gameObject()->SetActive(show && !_forwardDisabled);
}

void TBBaseWebViewToolbarCustomVisual::DisableForwardNavigationButtons() {
    _forwardDisabled = true;
    if (_forwardButton) _forwardButton->gameObject()->SetActive(false);
}

void TBBaseWebViewToolbarCustomVisual::SetTextColor(const engine::Color& color) {
    if (_doneButtonText) _doneButtonText->SetColor(color);
    engine::ui::ColorBlock colors;
    colors.normalColor = colors.highlightedColor = colors.pressedColor = colors.selectedColor = color;
    colors.disabledColor = DefaultDisabledButtonColor;
    colors.colorMultiplier = 1.0f;
    colors.fadeDuration = 0.0f;
    if (_backButton) _backButton->SetColors(colors);
    if (_forwardButton) _forwardButton->SetColors(colors);
}

void TBBaseWebViewToolbarCustomVisual::SetBackgroundColor(const engine::Color& color) {
    if (_toolbackBackground) _toolbackBackground->SetColor(color);
}

void TBBaseWebViewToolbarCustomVisual::SetDoneButtonText(const std::string& text) {
    if (_doneButtonText) _doneButtonText->SetText(text);
}

}  // namespace TB::Base::WebView::Core
