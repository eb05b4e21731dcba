#pragma once

#include <string>

#include "TBFramework/TBBase/WebView/WebViewOrientation.h"
#include "engine/core/Behaviour.h"

namespace TB::QL::QA {

// The web view's orientation demo: three buttons open the terms page (the backend's address, a
// setting) following the app, upright or lying. Finds its buttons by name when it starts.
class WebViewOrientationExample : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "Demo/WebViewOrientationExample";
    static WebViewOrientationExample* Create();
    // The terms page's address from the backend; "" until it has come.
    static std::string TermsUrl();
    // The page's id, -1 when it was not opened.
    int Open(Base::WebView::WebViewOrientation orientation);

protected:
    void Start() override;
};

}  // namespace TB::QL::QA
