/*
 * Opens the backend's terms page in a web view, once per button press, in the orientation that
 * button stands for. Start links the buttons to Open, and Open reads the address anew at each
 * press, so a press made before the data came can simply be repeated later.
 */
#include "app/qa/Demo/WebViewOrientationExample.h"

#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewConfig.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "app/qa/AutoTest/FindNamed.h"
#include "engine/ui/Button.h"

namespace TB::QL::QA {

using Base::WebView::WebViewOrientation;

WebViewOrientationExample* WebViewOrientationExample::Create() {
    auto* object = InstantiateTemplate(TemplateName, "WebViewOrientationExample");
    return object ? object->AddComponent<WebViewOrientationExample>() : nullptr;
}

std::string WebViewOrientationExample::TermsUrl() {
    const auto& data = MyCenter::TBMyCenter::MyCenterData();
    return data ? data->aboutData.termOfServiceUrl : std::string();
}

void WebViewOrientationExample::Start() {
    // The orientation's own text is the button's name, so renaming either one unlinks them. The
    // lambda keeps its own copy of the orientation.
    for (const auto orientation : {WebViewOrientation::FollowApp, WebViewOrientation::Portrait, WebViewOrientation::Landscape}) {
        auto* button = FindNamedComponent<engine::ui::Button>(transform(), Base::WebView::ToString(orientation));
        if (button) button->onClick().AddListener([this, orientation] { Open(orientation); });
    }
}

int WebViewOrientationExample::Open(WebViewOrientation orientation) {
    const std::string url = TermsUrl();
    // An empty address stops here, before the web view is asked for anything.
    if (url.empty()) {
        engine::Debug::LogError("WebViewOrientationExample: the terms page's address has not come from the backend yet.");
        return -1;
    }
    Base::WebView::TBBaseWebViewConfig config;
    config.WebViewOrientation = orientation;
    return Base::WebView::TBBaseWebView::OpenCustomizedWebView(url, &config);
}

}  // namespace TB::QL::QA
