/*
 * Carries what the center's full-screen pages share: building from a template, showing and hiding,
 * and deciding when the back key counts. A derived page gets its object from Instantiate, adds
 * itself to it and calls InitializePage, which leaves it hidden. Update acts on the key's release
 * and consults two flags: one for a press begun on this page, one for something opened over it.
 * The latter is set by OpenInWebView or SetExternalPageShowing and cleared when a web view closes.
 */
#include "TBFramework/TBMyCenter/Pages/TBMyCenterServicePage.h"

#include <utility>

#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBMyCenter/TBMyCenterLanguageTextSnippet.h"
#include "TBFramework/TBMyCenter/TBMyCenterLogger.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::MyCenter {

// A square screen, such as 1024 by 1024, counts as landscape.
bool TBMyCenterServicePage::IsLandscape() { return engine::Screen::width() >= engine::Screen::height(); }

engine::GameObject* TBMyCenterServicePage::Instantiate(const std::string& landscapeName, const std::string& portraitName,
                                                       const std::string& logName) {
    engine::ui::UIBuilder::EnsureEventSystem();
    const auto* prefab = engine::Resources::LoadPrefab(IsLandscape() ? landscapeName : portraitName);
    auto* object = prefab ? prefab->Instantiate() : nullptr;
    const auto* root = object ? object->transform() : nullptr;
    const auto* close = root ? root->Find("Canvas/Page/CloseButton") : nullptr;
    // The lookups above pass null along, so this one test covers a template that did not load as
    // well as one lacking a part. An incomplete object is destroyed, leaving nothing behind for
    // the caller.
    if (!root || !root->Find("Camera") || !close || !close->gameObject()->GetComponent<engine::ui::Button>()) {
        TBMyCenterLogger::LogError(logName, "The page's template is missing or incomplete; the service is not listed.");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    // The page's labels are the module's English texts, shown in the device's language; texts
    // the code fills in (names ending in "Value") are left alone.
    for (auto* text : object->GetComponentsInChildren<engine::ui::Text>(true)) {
        if (text->text().empty() || text->gameObject()->name().ends_with("Value")) continue;
        text->gameObject()->AddComponent<TBMyCenterLanguageTextSnippet>()->SetText(text->text());
    }
    return object;
}

// The web view event outlives the page and must not keep its handler.
TBMyCenterServicePage::~TBMyCenterServicePage() { StopListeningToWebView(); }

void TBMyCenterServicePage::InitializePage() {
    engine::DontDestroyOnLoad(gameObject());
    if (auto* camera = gameObject()->transform()->Find("Camera")) _camera = camera->gameObject();
    _closeButton = Part<engine::ui::Button>("Canvas/Page/CloseButton");
    if (_closeButton) _closeButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { Hide(); }));
    // Down without a report: nobody listens yet.
    _showing = false;
    gameObject()->SetActive(false);
}

void TBMyCenterServicePage::Show() {
    _showing = true;
    // A key already held down when the page appears does not close it on release.
    _backKeyArmed = false;
    gameObject()->SetActive(true);
}

void TBMyCenterServicePage::Hide() {
    // Closing twice reports once. The flag drops before the event, so a listener that calls Hide
    // again returns here.
    if (!_showing) return;
    _showing = false;
    gameObject()->SetActive(false);
    OnOverlayHidden.Invoke();
}

void TBMyCenterServicePage::OpenInWebView(const std::string& url) {
    // Set before the web view is opened, so a close reported during the opening is not overwritten
    // afterwards.
    _externalPageShowing = true;
    if (!_listeningToWebView) {
        _listeningToWebView = true;
        Base::WebView::TBBaseWebView::OnWebViewClosed.Add(engine::Bind(this, &TBMyCenterServicePage::HandleOnWebViewClosed));
    }
    // Not opened (no address) or gone to the browser: nothing of it stays over the page.
    if (Base::WebView::TBBaseWebView::OpenWebView(url) < 0) HandleOnWebViewClosed(-1);
}

void TBMyCenterServicePage::SetExternalPageShowing(bool showing) {
    // Forgets a press begun before the other page came up; its release belongs to no one here.
    if (showing) _backKeyArmed = false;
    _externalPageShowing = showing;
}

// The id is ignored: the first web view to close ends the wait, and the handler is then removed
// until the next opening.
void TBMyCenterServicePage::HandleOnWebViewClosed(int /*id*/) {
    StopListeningToWebView();
    SetExternalPageShowing(false);
}

void TBMyCenterServicePage::StopListeningToWebView() {
    if (!_listeningToWebView) return;
    _listeningToWebView = false;
    Base::WebView::TBBaseWebView::OnWebViewClosed.Remove(engine::Bind(this, &TBMyCenterServicePage::HandleOnWebViewClosed));
}

void TBMyCenterServicePage::Update() {
    if (!_showing) return;
    // Down is read before up, so a press and release within one frame still count. Pressed in
    // front, the flag is true and the release calls OnBackKey; pressed under a web page, it is
    // false and the release does nothing.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) _backKeyArmed = !_externalPageShowing;
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    const bool armed = std::exchange(_backKeyArmed, false);
    // OpenInWebView raises its flag without disarming the key, so a page opened between press and
    // release is caught by this second test.
    if (armed && !_externalPageShowing) OnBackKey();
}

}  // namespace TB::MyCenter
