#pragma once

#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace TB::Base::WebView::Core {

class TBBaseWebViewToolbar;

// The web view overlay's layout: the page rectangle (which the web view follows) and the border
// behind it fill the screen, or, with a toolbar showing, reach from the bottom edge up to the
// toolbar under the safe area's top inset. On the overlay's canvas; every change of the canvas's
// size lays it out again. Main thread only.
class TBBaseWebViewRect : public engine::ui::UIBehaviour {
public:
    engine::Event<> OnWebViewRectUpdated;

    engine::Ref<engine::RectTransform> _webviewBorder;
    engine::Ref<engine::RectTransform> _canvasRect;
    engine::Ref<engine::RectTransform> _safeAreaReference;  // kept on the safe area by the overlay's scaler
    engine::Ref<engine::RectTransform> _webViewPageRect;     // this object's own rect when not set

    void RecalculateWebViewRectSize();
    void ToggleWebPageSafeArea(bool enabled);
    void SetToolbar(TBBaseWebViewToolbar* toolbar) { _toolbar = toolbar; }
    void SetCustomToolbarRect(engine::RectTransform* rect) { _customToolbarRect = rect; }

    bool IsWebPageSafeAreaEnabled() const { return _enableWebPageSafeArea; }
    engine::RectTransform* PageRect();

protected:
    void OnRectTransformDimensionsChange() override { RecalculateWebViewRectSize(); }

private:
    void ToolbarLayout();

    engine::Ref<engine::RectTransform> _customToolbarRect;
    TBBaseWebViewToolbar* _toolbar = nullptr;  // owned by the overlay, which clears it first
    bool _enableWebPageSafeArea = true;
};

}  // namespace TB::Base::WebView::Core
