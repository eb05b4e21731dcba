/*
 * Builds the whole overlay hierarchy in code and registers the builder under the overlay's
 * resource path. BuildOverlay makes the camera and canvas first, then the canvas's children from
 * back to front, and last hands the finished parts to the layout and overlay components. Those
 * components find their parts only through these fields, so a part added here must also be
 * assigned there. Sibling order matters, since later children are drawn over earlier ones.
 */
#include "TBFramework/TBBase/WebView/TBBaseWebViewTemplate.h"

#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewBackgroundLoadingIndicator.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewOverlay.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewRect.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewToolbarCustomVisual.h"
#include "TBFramework/common/Layout/TBSafeAreaScaler.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "sdk/Backends.h"
#include "sdk/webview/WebView.h"
#include "sdk/webview/WebViewBackend.h"

namespace TB::Base::WebView {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UIBuilder;
using engine::ui::UINode;

// Under the loading overlay (97) and the generic popup (98), so a popup or the parental lock that
// a page leads to shows above the page.
constexpr float OverlayCameraDepth = 96.0f;
// In canvas units. The height also sets the size, place and font of the buttons, and
// TBBaseWebViewRect takes it off the page's height while the toolbar shows.
constexpr float PortraitToolbarHeight = 150.0f;
constexpr float LandscapeToolbarHeight = 110.0f;

// Makes one toolbar hung from the top edge of its parent: the anchors span the full width, so the
// width of 0 means no difference from the parent. The visual is returned with its parts assigned
// but without listeners, which its Initialize adds.
Core::TBBaseWebViewToolbarCustomVisual* AddToolbar(const UINode& parent, const char* name, float height) {
    UINode toolbar = parent.Child(name).Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Size({0.0f, height});
    auto* visual = toolbar.Add<Core::TBBaseWebViewToolbarCustomVisual>();
    visual->_toolbackBackground = toolbar.Child("Background").Stretch().AddImage(Color(0.96f, 0.96f, 0.96f, 1.0f));

    auto button = [&](const char* buttonName, const char* label, Vector2 anchor, float x) {
        UINode node = toolbar.Child(buttonName).Anchors(anchor, anchor).Size({height * 1.6f, height * 0.7f}).Position({x, 0.0f});
        auto* added = node.AddButton(label, static_cast<int>(height * 0.3f));
        // White labels on blue buttons over the light toolbar.
        auto* face = node.Get<engine::ui::Image>();
        face->SetSprite("TBBase/UI/Button");
        face->SetColor(Color(0.2f, 0.42f, 0.7f, 1.0f));
        return added;
    };
    // Offsets are multiples of the height, measured from the left edge for back and forward and
    // from the right edge for done. At a height of 150 a button is 240 by 105; with centred pivots
    // back covers 15 to 255 and forward 285 to 525, which leaves a gap of 30.
    visual->_backButton = button("BackButton", "<", {0.0f, 0.5f}, height * 0.9f);
    visual->_forwardButton = button("ForwardButton", ">", {0.0f, 0.5f}, height * 2.7f);
    visual->_doneButton = button("DoneButton", "Done", {1.0f, 0.5f}, -height * 0.9f);
    // Relies on AddButton naming its label child "Text"; the result of Find is used unchecked. The
    // visual looks up the labels of the other two buttons by the same name.
    visual->_doneButtonText = visual->_doneButton->transform()->Find("Text")->GetComponent<engine::ui::Text>();
    return visual;
}

engine::GameObject* BuildOverlay(engine::Transform* parent) {
    // The toolbar's buttons get no taps without an event system in the scene.
    UIBuilder::EnsureEventSystem();
    auto* root = engine::GameObject::Create(TBBaseWebView::OverlayResourcePath, parent);
    auto* camera = engine::GameObject::Create("WebViewCamera", root->transform())->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Clears depth only, so what cameras of lower depth have drawn stays visible wherever this
    // canvas draws nothing.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(OverlayCameraDepth);

    // Canvas units are screen pixels, as the safe area is.
    UINode canvas = UIBuilder::CreateCanvas("Canvas", root->transform(), camera);
    auto* layout = canvas.Add<Core::TBBaseWebViewRect>();
    auto* scaler = canvas.Add<TBCommon::TBSafeAreaScaler>();

    // The page is a screen of its own: its background takes every tap the page and its toolbars
    // leave, so none reaches the screens under it.
    UINode background = canvas.Child("Background").Stretch();
    auto* backgroundImage = background.AddImage(Color::white());

    UINode border = canvas.Child("WebViewBorder").Stretch();
    // Taps pass through the border to the background, which is meant to take them.
    border.AddImage(Color::white())->SetRaycastTarget(false);
    UINode page = canvas.Child("WebViewPage").Stretch();
    auto* webView = sdk::Backends::WebView()->AddWebView(*page.gameObject());
    // The web view follows this rectangle, so the layout component moves the page by resizing it
    // and never touches the web view itself.
    webView->SetReferenceRectTransform(page.rectTransform());

    // The toolbars after the page, so nothing of the page ever lies over their buttons.
    UINode safeArea = canvas.Child("SafeAreaReference").Stretch();
    // The scaler fits this rectangle to the safe area, and the toolbars move with it as its
    // children.
    scaler->panelList.push_back(safeArea.rectTransform());
    auto* portraitToolbar = AddToolbar(safeArea, "PortraitToolbar", PortraitToolbarHeight);
    // Both toolbars are built and left active here; the toolbar's Setup hides them until one is
    // shown.
    auto* landscapeToolbar = AddToolbar(safeArea, "LandscapeToolbar", LandscapeToolbarHeight);

    UINode indicator = canvas.Child("LoadingIndicator").Size({800.0f, 120.0f});
    auto* loading = indicator.Add<Core::TBBaseWebViewBackgroundLoadingIndicator>();
    loading->_loadingText = indicator.AddText("", 48);
    loading->_loadingText->SetColor(Color(0.25f, 0.25f, 0.25f, 1.0f));  // on the white page background
    // Starts inactive, so the loading text appears only once something activates it.
    indicator.Active(false);

    // Until _webViewPageRect is set, PageRect() falls back to the layout's own rectangle, which
    // here is the canvas.
    layout->_canvasRect = canvas.rectTransform();
    layout->_safeAreaReference = safeArea.rectTransform();
    layout->_webviewBorder = border.rectTransform();
    layout->_webViewPageRect = page.rectTransform();

    // Added after its parts exist, but its fields are filled only after AddComponent returns, so
    // code running inside that call still finds them empty.
    auto* overlay = root->AddComponent<Core::TBBaseWebViewOverlay>();
    overlay->_background = backgroundImage;
    overlay->_webViewRect = layout;
    overlay->_backgroundLoadingIndicator = loading;
    overlay->_safeAreaScaler = scaler;
    overlay->_portraitToolbarVisual = portraitToolbar;
    overlay->_landscapeToolbarVisual = landscapeToolbar;
    overlay->_webView = webView;
    return root;
}

}  // namespace

void TBBaseWebViewTemplate::Register() {
    // Nothing is built yet: only the function is handed over, so this has to run before the path
    // is first requested.
    engine::Resources::RegisterPrefab(TBBaseWebView::OverlayResourcePath, &BuildOverlay);
}

}  // namespace TB::Base::WebView
