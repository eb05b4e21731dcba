/*
 * Drives the Android loading indicator from one process-wide record of flags and a text. Page
 * loads and app pauses arrive through SetPageLoadingState and HandleOnApplicationPause, which lead
 * to ShowLoadingIndicator or HideLoadingIndicator, and those two call the Java class by name.
 * Showing requires the custom indicator to be enabled; hiding does not.
 */
#include "TBFramework/TBBase/WebView/TBBaseWebViewHelperAndroid.h"

#include "TBFramework/TBBase/TBLogger.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"

namespace TB::Base::WebView {
namespace {

struct HelperState {
    bool _customAndroidLoadingEnabled = false;
    bool _isShowing = false;
    bool _isOffScreenByPause = false;
    bool _isPageLoading = false;
    std::string _loadingText;
};

HelperState& State() {
    static HelperState state;
    static const engine::StaticStateReset reset("TB::Base::WebView::TBBaseWebViewHelperAndroid",
                                                [] { state = HelperState{}; });
    return state;
}

template <class... Args>
void CallNative(const char* method, const Args&... args) {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    try {
        android::AndroidJavaClass(TBBaseWebViewHelperAndroid::NativeClassName).CallStatic(method, args...);
    } catch (const std::exception& exception) {
        TBLogger::LogError("TBBaseWebViewHelperAndroid", std::string(method) + " failed: " + exception.what());
    }
}

}  // namespace

void TBBaseWebViewHelperAndroid::ToggleCustomAndroidLoading(bool enabled) {
    auto& state = State();
    state._customAndroidLoadingEnabled = enabled;
    // Switching on in the middle of a page load shows the indicator at once. Switching off can
    // still hide it, although the flag is already false, because hiding does not check the flag.
    if (enabled && state._isPageLoading) {
        ShowLoadingIndicator();
    } else if (state._isShowing) {
        HideLoadingIndicator();
    }
}

void TBBaseWebViewHelperAndroid::ShowLoadingIndicator() {
    auto& state = State();
    if (!state._customAndroidLoadingEnabled) return;
    CallNative(ShowLoadingIndicatorMethodName, state._loadingText);
    // Records what was last asked for: CallNative logs a std::exception and returns normally, and
    // off Android it does nothing.
    state._isShowing = true;
}

void TBBaseWebViewHelperAndroid::HideLoadingIndicator() {
    CallNative(HideLoadingIndicatorMethodName);
    State()._isShowing = false;
}

void TBBaseWebViewHelperAndroid::SetLoadingIndicatorText(std::string text) { State()._loadingText = std::move(text); }

void TBBaseWebViewHelperAndroid::SetPageLoadingState(bool loading) {
    State()._isPageLoading = loading;
    if (loading) {
        ShowLoadingIndicator();
    } else {
        HideLoadingIndicator();
    }
}

void TBBaseWebViewHelperAndroid::HandleOnApplicationPause(bool paused) {
    auto& state = State();
    if (paused) {
        if (!state._isShowing) return;
        HideLoadingIndicator();
        // Marks that the pause did the hiding. A second pause in a row finds _isShowing false and
        // returns early, so the mark lasts until the resume.
        state._isOffScreenByPause = true;
        return;
    }
    if (!state._isOffScreenByPause) return;
    state._isOffScreenByPause = false;
    // A page that finished in the background has cleared _isPageLoading, and the indicator then
    // stays hidden.
    if (state._isPageLoading) ShowLoadingIndicator();
}

bool TBBaseWebViewHelperAndroid::IsShowing() { return State()._isShowing; }
bool TBBaseWebViewHelperAndroid::IsCustomAndroidLoadingEnabled() { return State()._customAndroidLoadingEnabled; }

}  // namespace TB::Base::WebView
