#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace TB::Base::WebView::Core {

// One variant (portrait or landscape) of the web view's toolbar in the overlay template.
class TBBaseWebViewToolbarCustomVisual : public engine::ui::UIBehaviour {
public:
    static constexpr engine::Color DefaultDisabledButtonColor{0.7f, 0.7f, 0.7f, 1.0f};
    // A shaded face on a toolbar of chosen colours.
    static constexpr engine::Color ShadedButtonColor{0.88f, 0.88f, 0.88f, 1.0f};

    engine::Event<> OnDoneButtonPressed;
    engine::Event<> OnBackButtonPressed;
    engine::Event<> OnForwardButtonPressed;
    engine::Event<> OnSizeChanged;

    engine::Ref<engine::ui::Image> _toolbackBackground;
    engine::Ref<engine::ui::Button> _doneButton;
    engine::Ref<engine::ui::Text> _doneButtonText;
    engine::Ref<engine::ui::Button> _forwardButton;
    engine::Ref<engine::ui::Button> _backButton;

    void Initialize();
    void SetNavigationButtonState(bool canGoBack, bool canGoForward);
    void Show();
    void Hide();
    void SetShowToolbarNavigationButtons(bool show);
    // Hides the forward button for good: showing the navigation buttons again leaves it hidden.
    void DisableForwardNavigationButtons();
    void SetTextColor(const engine::Color& color);
    void SetBackgroundColor(const engine::Color& color);
    void SetDoneButtonText(const std::string& text);

    engine::RectTransform* Rect() const { return _rect.get(); }
    bool IsVisible() const;

protected:
    void OnRectTransformDimensionsChange() override { OnSizeChanged.Invoke(); }

private:
    engine::Ref<engine::RectTransform> _rect;
    bool _forwardDisabled = false;
};

}  // namespace TB::Base::WebView::Core
