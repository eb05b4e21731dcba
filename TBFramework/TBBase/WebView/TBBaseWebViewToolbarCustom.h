#pragma once

#include <functional>

#include "TBFramework/TBBase/WebView/TBBaseWebViewToolbar.h"
#include "engine/core/Delegate.h"

namespace TB::Base::WebView::Core {

class TBBaseWebViewToolbarCustomVisual;

// The toolbar drawn by the overlay itself, in the visual that fits the screen: the landscape one
// in landscape, the portrait one otherwise. The visual changes only when the toolbar is shown.
class TBBaseWebViewToolbarCustom : public TBBaseWebViewToolbar {
public:
    using TBBaseWebViewToolbar::TBBaseWebViewToolbar;
    ~TBBaseWebViewToolbarCustom() override;

    void Setup(TBBaseWebViewToolbarCustomVisual* portraitVisual, TBBaseWebViewToolbarCustomVisual* landscapeVisual,
               std::function<void()> closeAction);

    void ShowNavigationButtons(bool show) override;
    void DisableForwardNavigationButtons() override;
    void SetToolbarColors(const TBBaseWebViewConfig::ToolbarColorConfiguration& colors) override;
    void Execute() override;
    void SetDoneButtonText(const std::string& text) override;
    void Show() override;
    void Hide() override;

    TBBaseWebViewToolbarCustomVisual* CurrentVisual() const { return _currentToolbarVisual.get(); }

private:
    void SwitchTo(TBBaseWebViewToolbarCustomVisual* visual);
    void Relayout();
    template <class F>
    void ForBothVisuals(F f);

    engine::Ref<TBBaseWebViewToolbarCustomVisual> _portraitToolbarVisual;
    engine::Ref<TBBaseWebViewToolbarCustomVisual> _landscapeToolbarVisual;
    engine::Ref<TBBaseWebViewToolbarCustomVisual> _currentToolbarVisual;
    std::function<void()> _closeAction;
    engine::Delegate<void()> _sizeChangedHandler;
};

}  // namespace TB::Base::WebView::Core
