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

// Chosen colours make the toolbar a plain bar: every button's words in the text colour on faces
// of the bar's own colour (dimmed while a button cannot be used), so dark words never sit on the
// default blue faces.
void TBBaseWebViewToolbarCustomVisual::SetTextColor(const engine::Color& color) {
    if (_doneButtonText) _doneButtonText->SetColor(color);
    for (auto* button : {_backButton.get(), _forwardButton.get()}) {
        if (!button) continue;
        if (auto* label = button->transform()->Find("Text"))
            if (auto* text = label->GetComponent<engine::ui::Text>()) text->SetColor(color);
    }
}

void TBBaseWebViewToolbarCustomVisual::SetBackgroundColor(const engine::Color& color) {
    if (_toolbackBackground) _toolbackBackground->SetColor(color);
    // The faces take the bar's colour; a button that cannot be used, or is held, is shaded.
    engine::ui::ColorBlock colors;
    colors.normalColor = colors.highlightedColor = colors.selectedColor = engine::Color::white();
    colors.pressedColor = colors.disabledColor = ShadedButtonColor;
    colors.colorMultiplier = 1.0f;
    colors.fadeDuration = 0.0f;
    for (auto* button : {_backButton.get(), _forwardButton.get()}) {
        if (!button) continue;
        button->SetColors(colors);
        if (auto* face = button->GetComponent<engine::ui::Image>()) face->SetColor(color);
    }
    if (_doneButtonText)
        if (auto* face = _doneButtonText->transform()->parent()->GetComponent<engine::ui::Image>()) face->SetColor(color);
}

void TBBaseWebViewToolbarCustomVisual::SetDoneButtonText(const std::string& text) {
    if (_doneButtonText) _doneButtonText->SetText(text);
}

}  // namespace TB::Base::WebView::Core
