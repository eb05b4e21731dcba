/*
 * Joins the news button, the backend entries, their pictures and the web page into one visit.
 * ApplyBackendData stores the entries and requests pictures, which come back through
 * HandlePictures and fill the button; its tap runs HandleOnNewsPageEnter, then perhaps the gate,
 * then OpenPage. Each way a visit can end goes through SetOnScreen(false). Data and button may
 * come in either order: pictures that arrive before Launch are remembered and applied by it.
 */
#include "TBFramework/TBMyCenter/NewsPage/TBMyCenterNewsPage.h"

#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewSupportChecker.h"
#include "TBFramework/TBMyCenter/NewsPage/NewsPageUI.h"
#include "TBFramework/TBMyCenter/TBMyCenterLogger.h"
#include "engine/core/GameObject.h"

namespace TB::MyCenter::NewsPage {
namespace {

using Base::WebView::TBBaseWebView;

// True for an empty text as well as for one made up of spaces, tabs and line breaks.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

// Bound for the object's whole life, not per launch, so pictures arriving with no button up are
// still noted. The processor is a member and goes away with its handler.
TBMyCenterNewsPage::TBMyCenterNewsPage() {
    _processor.OnNewsPageIconAndPromptIconRequestComplete.Add(engine::Bind(this, &TBMyCenterNewsPage::HandlePictures));
}

// The flag is cleared first, so a gate callback still pending finds it false and leaves this
// object alone. Dispose keeps the web view subscription, and returns early when not launched, so
// that handler is taken off separately.
TBMyCenterNewsPage::~TBMyCenterNewsPage() {
    *_alive = false;
    Dispose();
    ListenToWebViewClosed(false);
}

NewsPageUI* TBMyCenterNewsPage::UI() const { return _newsPageUI.get(); }

void TBMyCenterNewsPage::Launch() {
    // A second Launch without a Dispose between would replace the button and leave the first one
    // behind.
    if (_isLaunched) return;
    _isLaunched = true;
    _newsPageUI = NewsPageUI::Create();
    if (_newsPageUI) _newsPageUI->OnNewsPageEnter.Add(engine::Bind(this, &TBMyCenterNewsPage::HandleOnNewsPageEnter));
    _newsPageWebView.Listen(true);
    // Pictures of an earlier load of this run come again without a download.
    if (_newsPageDataLoaded && _processor.HasIcon()) HandlePictures(_processor.IconBytes(), _processor.StickerBytes());
}

void TBMyCenterNewsPage::ApplyBackendData(const TBMyCenterNewsPageData& data) {
    _dataManager.ApplyBackendData(data);
    // Without a current entry no pictures are requested.
    if (const auto* entry = _dataManager.CurrentEntry()) _processor.HandleRequestNewsPageIconAndStickerIcon(*entry);
}

void TBMyCenterNewsPage::HandlePictures(std::string icon, std::string sticker) {
    // Set before the early return, so that the next Launch knows there are pictures to apply.
    _newsPageDataLoaded = true;
    if (!_isLaunched || !_newsPageUI) return;
    _newsPageUI->SetNewsPageButtonIcon(icon);
    _newsPageUI->SetStickerIcon(sticker);
    const auto* entry = _dataManager.CurrentEntry();
    _newsPageUI->SetUpSticker(entry && entry->stickerEnable, entry ? entry->stickerTitle : std::string());
    _newsPageUI->SetUpSpeechBubble(entry ? entry->speechBubbleText : std::string());
    // Must follow the picture: a button asked for too early is waiting for exactly that, and this
    // repeats the request, animated.
    if (_newsPageUI->IsWaitingToShow()) _newsPageUI->TryShowNewsPageUI(false);
}

// Once an entry has asked to hide after its visit, both ways of animating in do nothing; animating
// out has no such condition.
void TBMyCenterNewsPage::AnimateInNewsPage() {
    if (_isLaunched && _newsPageUI && !_hasBeenVisitedAndShouldHide) _newsPageUI->TryShowNewsPageUI(false);
}

void TBMyCenterNewsPage::AnimateInNewsPageInstantly() {
    if (_isLaunched && _newsPageUI && !_hasBeenVisitedAndShouldHide) _newsPageUI->TryShowNewsPageUI(true);
}

void TBMyCenterNewsPage::AnimateOutNewsPage() {
    if (_isLaunched && _newsPageUI) _newsPageUI->TryHideNewsPageUI(false);
}

void TBMyCenterNewsPage::AnimateOutNewsPageInstantly() {
    if (_isLaunched && _newsPageUI) _newsPageUI->TryHideNewsPageUI(true);
}

void TBMyCenterNewsPage::SendToBackground() {
    if (_newsPageUI) _newsPageUI->SendToBackground();
}

void TBMyCenterNewsPage::ReturnToForeground() {
    if (_newsPageUI) _newsPageUI->ReturnToForeground();
}

// The event is raised on a change alone, and after the flag is set, so listeners that read
// IsOnScreen get the new value. Ending a visit twice reports it once.
void TBMyCenterNewsPage::SetOnScreen(bool on) {
    if (_isOnScreen == on) return;
    _isOnScreen = on;
    OnUIToggled.Invoke();
}

void TBMyCenterNewsPage::HandleOnNewsPageEnter() {
    // A tap is dropped while TBBase counts itself as on screen.
    if (Base::TBBase::IsOnScreen()) return;
    SetOnScreen(true);
    if (!_dataManager.GetNewsPageParentsLockOnEnter()) {
        OpenPage();
        return;
    }
    // The callback shares ownership of the flag, so it can read it even after this object is gone,
    // and must do so before using any member.
    Base::TBParentsLockManager::Show(Base::TBParentsLockManager::PassedCallback([this, alive = _alive](bool passed) {
                                         if (!*alive) return;
                                         if (passed) {
                                             OpenPage();
                                         } else {
                                             SetOnScreen(false);
                                         }
                                     }),
                                     NewsPageWebView::AccessPoint);
}

void TBMyCenterNewsPage::OpenPage() {
    if (_dataManager.NewsPageShouldHideAfterVisit()) {
        _hasBeenVisitedAndShouldHide = true;
        if (_newsPageUI) _newsPageUI->TryHideNewsPageUI(true);
    }
    const std::string url = _dataManager.GetNewsPageWebsiteUrl();
    // An entry without an address would count the news as on screen for good.
    if (Blank(url)) {
        TBMyCenterLogger::LogError("TBMyCenterNewsPage", "The news entry names no page; nothing opens.");
        SetOnScreen(false);
        return;
    }
    // Subscribed on the first opening and kept until destruction; later openings find the flag set
    // and add nothing.
    ListenToWebViewClosed(true);
    _currentWebViewId = TBBaseWebView::OpenWebView(url);
    // With a negative id, or without web view support, no close is waited for, so the visit ends
    // here.
    if (_currentWebViewId < 0 || !Base::WebView::TBBaseWebViewSupportChecker::IsWebViewSupported()) SetOnScreen(false);
}

void TBMyCenterNewsPage::HandleOnWebViewClosed(int id) {
    // The event reports web views by id, whoever opened them. While 8 is the current id, a close
    // of 7 leaves the visit running.
    if (id == _currentWebViewId) SetOnScreen(false);
}

void TBMyCenterNewsPage::ListenToWebViewClosed(bool listen) {
    if (listen == _listeningToWebViewClosed) return;
    _listeningToWebViewClosed = listen;
    const auto handler = engine::Bind(this, &TBMyCenterNewsPage::HandleOnWebViewClosed);
    if (listen) {
        TBBaseWebView::OnWebViewClosed.Add(handler);
    } else {
        TBBaseWebView::OnWebViewClosed.Remove(handler);
    }
}

// Ends one launch, not the object: loaded pictures, entries and the hide-after-visit flag stay for
// the next Launch. The tap handler comes off before the button is disposed of, and the reference
// is emptied so that later calls skip it.
void TBMyCenterNewsPage::Dispose() {
    if (!_isLaunched) return;
    // The closed web view is still listened for: a page open now still ends the visit.
    _newsPageWebView.Listen(false);
    if (_newsPageUI) {
        _newsPageUI->OnNewsPageEnter.Remove(engine::Bind(this, &TBMyCenterNewsPage::HandleOnNewsPageEnter));
        _newsPageUI->Dispose();
    }
    _newsPageUI.reset();
    _isLaunched = false;
}

}  // namespace TB::MyCenter::NewsPage
