/*
 * Runs two toolbar visuals, portrait and landscape, as one toolbar. Setup wires both and picks a
 * current one; settings such as colours and texts go to both, while per-frame button state,
 * showing and hiding concern the current one. SwitchTo moves the size handler and the layout's
 * toolbar rectangle to another visual. Changes of size or visibility end in Relayout, which makes
 * TBBaseWebViewRect fit the page again.
 */
#include "TBFramework/TBBase/WebView/TBBaseWebViewToolbarCustom.h"

#include "TBFramework/TBBase/WebView/TBBaseWebViewRect.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewToolbarCustomVisual.h"
#include "engine/core/Screen.h"
#include "sdk/webview/WebView.h"

namespace TB::Base::WebView::Core {
namespace {

bool ScreenIsPortrait() {
    const auto orientation = engine::Screen::orientation();
    return orientation == engine::ScreenOrientation::Portrait || orientation == engine::ScreenOrientation::PortraitUpsideDown;
}

}  // namespace

// SwitchTo keeps the size handler on the current visual alone, so one Remove takes it off. Left in
// place, it would call Relayout on a destroyed toolbar at the next size change.
TBBaseWebViewToolbarCustom::~TBBaseWebViewToolbarCustom() {
    if (auto* visual = _currentToolbarVisual.get()) visual->OnSizeChanged.Remove(_sizeChangedHandler);
}

template <class F>
void TBBaseWebViewToolbarCustom::ForBothVisuals(F f) {
    for (auto* visual : {_portraitToolbarVisual.get(), _landscapeToolbarVisual.get()})
        if (visual) f(*visual);
}

// Meant to run once: a second call would add the button handlers again, and one tap would then act
// several times.
void TBBaseWebViewToolbarCustom::Setup(TBBaseWebViewToolbarCustomVisual* portraitVisual,
                                       TBBaseWebViewToolbarCustomVisual* landscapeVisual,
                                       std::function<void()> closeAction) {
    _portraitToolbarVisual = portraitVisual;
    _landscapeToolbarVisual = landscapeVisual;
    _closeAction = std::move(closeAction);
    // Kept as a member because Remove needs the same delegate that Add was given. It must be set
    // before SwitchTo below adds it.
    _sizeChangedHandler = engine::Delegate<void()>([this] { Relayout(); });
    ForBothVisuals([this](TBBaseWebViewToolbarCustomVisual& visual) {
        visual.OnBackButtonPressed.Add([this] {
            if (_webView) _webView->GoBack();
        });
        visual.OnForwardButtonPressed.Add([this] {
            if (_webView) _webView->GoForward();
        });
        visual.OnDoneButtonPressed.Add([this] {
            if (_closeAction) _closeAction();
        });
        visual.Initialize();
        visual.SetNavigationButtonState(false, false);
        visual.Hide();
    });
    // SwitchTo does not show the visual, so the toolbar stays hidden until Show.
    SwitchTo(engine::IsLandscape(engine::Screen::orientation()) ? landscapeVisual : portraitVisual);
}

void TBBaseWebViewToolbarCustom::SwitchTo(TBBaseWebViewToolbarCustomVisual* visual) {
    if (auto* old = _currentToolbarVisual.get()) {
        old->OnSizeChanged.Remove(_sizeChangedHandler);
        old->Hide();
    }
    _currentToolbarVisual = visual;
    if (!visual) return;
    // Execute refreshes only the current visual, so the buttons of the one coming in may be out of
    // date.
    if (_webView) visual->SetNavigationButtonState(_webView->CanGoBack(), _webView->CanGoForward());
    visual->OnSizeChanged.Add(_sizeChangedHandler);
    // The layout must know the new rectangle before Relayout, as it reads the toolbar's height
    // from it: going from the portrait to the landscape visual changes that from 150 to 110.
    if (_referenceWebViewRect) _referenceWebViewRect->SetCustomToolbarRect(visual->Rect());
    Relayout();
}

void TBBaseWebViewToolbarCustom::Relayout() {
    if (_referenceWebViewRect) _referenceWebViewRect->RecalculateWebViewRectSize();
}

void TBBaseWebViewToolbarCustom::ShowNavigationButtons(bool show) {
    // Set on both visuals, so the choice still holds after a later switch.
    ForBothVisuals([show](TBBaseWebViewToolbarCustomVisual& visual) { visual.SetShowToolbarNavigationButtons(show); });
}

void TBBaseWebViewToolbarCustom::DisableForwardNavigationButtons() {
    ForBothVisuals([](TBBaseWebViewToolbarCustomVisual& visual) { visual.DisableForwardNavigationButtons(); });
}

void TBBaseWebViewToolbarCustom::SetToolbarColors(const TBBaseWebViewConfig::ToolbarColorConfiguration& colors) {
    ForBothVisuals([&colors](TBBaseWebViewToolbarCustomVisual& visual) {
        visual.SetTextColor(colors.ToolbarTextColor);
        visual.SetBackgroundColor(colors.ToolbarBackgroundColor);
    });
}

void TBBaseWebViewToolbarCustom::SetDoneButtonText(const std::string& text) {
    ForBothVisuals([&text](TBBaseWebViewToolbarCustomVisual& visual) { visual.SetDoneButtonText(text); });
}

void TBBaseWebViewToolbarCustom::Execute() {
    auto* visual = _currentToolbarVisual.get();
    // The web view's history changes as the user browses, so the buttons are brought up to date by
    // asking it on each call.
    if (visual && _webView) visual->SetNavigationButtonState(_webView->CanGoBack(), _webView->CanGoForward());
}

void TBBaseWebViewToolbarCustom::Show() {
    const bool portrait = ScreenIsPortrait();
    const bool landscape = engine::IsLandscape(engine::Screen::orientation());
    if (_currentToolbarVisual == _portraitToolbarVisual && !portrait) {
        SwitchTo(_landscapeToolbarVisual.get());
    } else if (_currentToolbarVisual == _landscapeToolbarVisual && !landscape) {
        SwitchTo(_portraitToolbarVisual.get());
    }
    // Must be set before the Relayout below, because the layout asks IsShowing() whether to leave
    // room for the toolbar. A Relayout from SwitchTo above may still have run with the old value.
    _isShowing = true;
    if (auto* visual = _currentToolbarVisual.get()) visual->Show();
    Relayout();
}

void TBBaseWebViewToolbarCustom::Hide() {
    // Cleared before Relayout, so the page takes back the toolbar's space.
    _isShowing = false;
    if (auto* visual = _currentToolbarVisual.get()) visual->Hide();
    Relayout();
}

}  // namespace TB::Base::WebView::Core
