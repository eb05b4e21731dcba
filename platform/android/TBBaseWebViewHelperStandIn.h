#pragma once

#include <memory>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// com.tobrik.tbbase.webview.TBBaseWebViewHelper: the native loading indicator shown over the web view.
//   static void ShowLoadingIndicator(String text)
//   static void HideLoadingIndicator()
// Records the calls and whether the indicator is up.
class TBBaseWebViewHelperStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "com.tobrik.tbbase.webview.TBBaseWebViewHelper";

    TBBaseWebViewHelperStandIn();

    // The registered stand-in, for tests; null if a test replaced it with another type.
    static std::shared_ptr<TBBaseWebViewHelperStandIn> Current();

    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;

    bool IsShowing() const { return _showing; }
    const std::string& Text() const { return _text; }
    // "show <text>" and "hide", in call order.
    const std::vector<std::string>& Calls() const { return _calls; }

private:
    bool _showing = false;
    std::string _text;
    std::vector<std::string> _calls;
};

}  // namespace android
