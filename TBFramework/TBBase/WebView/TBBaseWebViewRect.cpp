/*
 * Lays out the page rectangle and its border, then raises OnWebViewRectUpdated.
 * RecalculateWebViewRectSize picks the path: a showing toolbar leads to ToolbarLayout, otherwise
 * both rectangles fill their parent. The toolbar and its rectangle are set separately, and
 * ToolbarLayout needs the rectangle as well.
 */
#include "TBFramework/TBBase/WebView/TBBaseWebViewRect.h"

#include "TBFramework/TBBase/WebView/TBBaseWebViewToolbar.h"

namespace TB::Base::WebView::Core {

engine::RectTransform* TBBaseWebViewRect::PageRect() {
    return _webViewPageRect ? _webViewPageRect.get() : rectTransform();
}

void TBBaseWebViewRect::ToggleWebPageSafeArea(bool enabled) {
    _enableWebPageSafeArea = enabled;
    RecalculateWebViewRectSize();
}

void TBBaseWebViewRect::RecalculateWebViewRectSize() {
    if (_toolbar && _toolbar->IsShowing()) {
        ToolbarLayout();
        return;
    }
    auto fill = [](engine::RectTransform* rect) {
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    };
    fill(PageRect());
    OnWebViewRectUpdated.Invoke();
    if (_webviewBorder) fill(_webviewBorder.get());
}

void TBBaseWebViewRect::ToolbarLayout() {
    // Without either rectangle the page keeps its last layout and no event is raised.
    if (!_safeAreaReference || !_customToolbarRect) return;
    auto* reference = _safeAreaReference.get();
    // The reference reaches the screen's bottom edge; its left and right stay on the safe area.
    reference->SetAnchorMin({reference->anchorMin().x, 0.0f});
    auto* page = PageRect();
    if (_enableWebPageSafeArea) {
        page->SetAnchors({reference->anchorMin().x, 0.0f}, {reference->anchorMax().x, 1.0f});
    } else {
        page->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    }
    const float canvasHeight = _canvasRect ? _canvasRect->rect().height : rectTransform()->rect().height;
    // The reference's bottom anchor must already be 0, or the bottom inset would count as top
    // space. With a canvas of 1920, a reference 1820 high and a toolbar of 150 this gives 250: the
    // page is 1670 high, and with a centred pivot the shift of -125 keeps its bottom edge in
    // place.
    const float topSpace = canvasHeight - reference->rect().height + _customToolbarRect->rect().height;
    page->SetSizeDelta({0.0f, -topSpace});
    page->SetAnchoredPosition({0.0f, -topSpace / 2.0f});
    if (_webviewBorder) {
        _webviewBorder->SetSizeDelta({0.0f, -topSpace});
        _webviewBorder->SetAnchoredPosition({0.0f, -topSpace / 2.0f});
    }
    OnWebViewRectUpdated.Invoke();
}

}  // namespace TB::Base::WebView::Core
