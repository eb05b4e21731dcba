#include "android/TBBaseWebViewHelperStandIn.h"

#include "android/AndroidNativeRegistry.h"

namespace android {

TBBaseWebViewHelperStandIn::TBBaseWebViewHelperStandIn() : AndroidNativeClass(ClassName) {}

std::shared_ptr<TBBaseWebViewHelperStandIn> TBBaseWebViewHelperStandIn::Current() {
    return AndroidNativeRegistry::FindAs<TBBaseWebViewHelperStandIn>(ClassName);
}

AndroidValue TBBaseWebViewHelperStandIn::CallStatic(const std::string& method, const std::vector<AndroidValue>& args) {
    if (method == "ShowLoadingIndicator") {
        RequireArgumentCount(args, 1, method);
        _text = Argument<std::string>(args, 0, method);
        _showing = true;
        _calls.push_back("show " + _text);
        return std::monostate{};
    }
    if (method == "HideLoadingIndicator") {
        RequireArgumentCount(args, 0, method);
        _showing = false;
        _calls.push_back("hide");
        return std::monostate{};
    }
    ThrowNoSuchMethod(method);
}

}  // namespace android
