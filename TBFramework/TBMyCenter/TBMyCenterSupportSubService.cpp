/*
 * Lists a help entry in the center and turns a tap on it into a web view page. Launch publishes
 * the entry's content on the bus with a callback to OnTap. A tap opens SupportUrl and, if the page
 * stays in the app, publishes OnServiceOpened; the close handler later publishes the matching
 * OnServiceClosed. The id kept from the last opening ties the two together.
 */
#include "TBFramework/TBMyCenter/TBMyCenterSupportSubService.h"

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewSupportChecker.h"
#include "TBFramework/TBMyCenter/TBMyCenterAnalytics.h"
#include "TBFramework/TBMyCenter/TBMyCenterServiceContent.h"
#include "engine/core/GameObject.h"

namespace TB::MyCenter {
namespace {

using namespace Base::EventAggregator;

}  // namespace

TBMyCenterSupportSubService::TBMyCenterSupportSubService() = default;

TBMyCenterSupportSubService::~TBMyCenterSupportSubService() {
    StopListeningToWebView();
    if (_listeningToDisable) Bus<OnAllServicesDisabled>().Unsubscribe(engine::Bind(this, &TBMyCenterSupportSubService::HandleOnAllServicesDisabled));
}

void TBMyCenterSupportSubService::RegisterTemplate() { TBMyCenterServiceContent::Register(SupportButtonName, "Help center"); }

void TBMyCenterSupportSubService::Launch() {
    engine::GameObject* content = TBMyCenterServiceContent::Instantiate(SupportButtonName, ClassName);
    // Launch does not test this flag before subscribing, so OnAllServicesDisabled is expected
    // between two launches.
    _listeningToDisable = true;
    Bus<OnAllServicesDisabled>().Subscribe(engine::Bind(this, &TBMyCenterSupportSubService::HandleOnAllServicesDisabled));
    if (!content) return;
    // The callback holds a plain pointer to this service, so the service must outlive the listed
    // entry.
    Bus<OnSecondaryServiceInitialized>().Publish(ServiceName(), ServiceOrder(), engine::Ref<engine::GameObject>(content), [this] { OnTap(); });
}

void TBMyCenterSupportSubService::HandleOnAllServicesDisabled() {
    _listeningToDisable = false;
    // Ends this launch's subscription, so the next Launch starts with a single one.
    Bus<OnAllServicesDisabled>().Unsubscribe(engine::Bind(this, &TBMyCenterSupportSubService::HandleOnAllServicesDisabled));
}

void TBMyCenterSupportSubService::ApplyBackendData(const TBMyCenterSupportData& data) { _supportData = data; }

// The backend's address is used as it is unless empty. Otherwise the default path is joined to the
// host without its trailing slashes: "host/" gives "host/help", and an empty host gives an empty
// string.
std::string TBMyCenterSupportSubService::SupportUrl() const {
    if (!_supportData.supportURL.empty()) return _supportData.supportURL;
    std::string host = Base::TBBaseUIS::GetRegionBasedUrl();
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host.empty() ? std::string() : host + DefaultSupportPath;
}

void TBMyCenterSupportSubService::OnTap() {
    TBMyCenterAnalytics::SendEvent("MyCenter_SupportCenter_Tap");
    _currentWebViewId = Base::WebView::TBBaseWebView::OpenWebView(SupportUrl());
    // Not opened, or gone to the browser: nothing stays on screen.
    if (_currentWebViewId < 0 || !Base::WebView::TBBaseWebViewSupportChecker::IsWebViewSupported()) return;
    _isShowing = true;
    Bus<OnServiceOpened>().Publish(ServiceName());
    // Keeps the handler from being added twice when a page is opened while an earlier one is still
    // being waited for.
    if (!_listeningToWebView) {
        _listeningToWebView = true;
        Base::WebView::TBBaseWebView::OnWebViewClosed.Add(engine::Bind(this, &TBMyCenterSupportSubService::HandleOnWebViewClosed));
    }
}

void TBMyCenterSupportSubService::HandleOnWebViewClosed(int id) {
    // The event reports closings by id, so those of other web views are passed over.
    if (id != _currentWebViewId) return;
    StopListeningToWebView();
    _isShowing = false;
    Bus<OnServiceClosed>().Publish(ServiceName());
}

// Called from both the close handler and the destructor; the flag makes it do nothing when no
// handler is attached.
void TBMyCenterSupportSubService::StopListeningToWebView() {
    if (!_listeningToWebView) return;
    _listeningToWebView = false;
    Base::WebView::TBBaseWebView::OnWebViewClosed.Remove(engine::Bind(this, &TBMyCenterSupportSubService::HandleOnWebViewClosed));
}

}  // namespace TB::MyCenter
