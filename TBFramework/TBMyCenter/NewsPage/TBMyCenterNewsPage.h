#pragma once

#include <memory>

#include "TBFramework/TBMyCenter/NewsPage/NewsPageDataManager.h"
#include "TBFramework/TBMyCenter/NewsPage/NewsPageDataRequestProcessor.h"
#include "TBFramework/TBMyCenter/NewsPage/NewsPageWebView.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace TB::MyCenter::NewsPage {

class NewsPageUI;

// The center's second hub entry: the news button. The module creates it once; each load
// launches its button (NewsPageUI) and each unload disposes of it, while the entries, the
// pictures and the rotation last for the run. A tap opens the current entry's page in the web
// view, past the parental gate unless the entry says otherwise; IsOnScreen holds from the tap
// until the gate refuses or that web view closes. An entry that asks to hide after a visit hides
// the button for the rest of the run. An entry without an address opens nothing. Main thread only.
class TBMyCenterNewsPage {
public:
    engine::Event<> OnUIToggled;

    TBMyCenterNewsPage();
    ~TBMyCenterNewsPage();
    TBMyCenterNewsPage(const TBMyCenterNewsPage&) = delete;
    TBMyCenterNewsPage& operator=(const TBMyCenterNewsPage&) = delete;

    void Launch();
    void ApplyBackendData(const TBMyCenterNewsPageData& data);
    void AnimateInNewsPage();
    void AnimateInNewsPageInstantly();
    void AnimateOutNewsPage();
    void AnimateOutNewsPageInstantly();
    void SendToBackground();
    void ReturnToForeground();
    void Dispose();
    bool IsOnScreen() const { return _isOnScreen; }

    const NewsPageDataManager& Data() const { return _dataManager; }
    // The button while launched; null otherwise.
    NewsPageUI* UI() const;

private:
    void HandlePictures(std::string icon, std::string sticker);
    void HandleOnNewsPageEnter();
    void OpenPage();
    void HandleOnWebViewClosed(int id);
    void ListenToWebViewClosed(bool listen);
    void SetOnScreen(bool on);

    NewsPageDataManager _dataManager;
    NewsPageDataRequestProcessor _processor;
    NewsPageWebView _newsPageWebView;
    engine::Ref<NewsPageUI> _newsPageUI;
    bool _newsPageDataLoaded = false;
    bool _isLaunched = false;
    bool _hasBeenVisitedAndShouldHide = false;
    bool _isOnScreen = false;
    bool _listeningToWebViewClosed = false;
    int _currentWebViewId = -1;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace TB::MyCenter::NewsPage
