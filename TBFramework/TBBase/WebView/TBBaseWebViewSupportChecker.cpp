#include "TBFramework/TBBase/WebView/TBBaseWebViewSupportChecker.h"

#include <cctype>
#include <string>

#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"
#include "engine/core/Application.h"
#include "engine/core/SystemInfo.h"

namespace TB::Base::WebView {
namespace {

constexpr int FirstSupportedIOSVersion = 10;

// The major version in a system name such as "iOS 9.3.5"; -1 when it names none.
int MajorVersion(const std::string& operatingSystem) {
    size_t i = 0;
    while (i < operatingSystem.size() && !std::isdigit(static_cast<unsigned char>(operatingSystem[i]))) ++i;
    if (i == operatingSystem.size()) return -1;
    int major = 0;
    for (; i < operatingSystem.size() && std::isdigit(static_cast<unsigned char>(operatingSystem[i])) && major < 100000; ++i)
        major = major * 10 + (operatingSystem[i] - '0');
    return major;
}

}  // namespace

bool TBBaseWebViewSupportChecker::IsWebViewSupported() {
    if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer) return true;
    const int major = MajorVersion(engine::SystemInfo::operatingSystem());
    return major < 0 || major >= FirstSupportedIOSVersion;
}

bool TBBaseWebViewSupportChecker::ShouldIgnoreRotationOnDevice() {
    // Every iOS device this build supports draws with Metal, so only the channels remain.
    const auto platform = TBBaseRuntimePlatformHelper::CurrentPlatform();
    return platform && (platform->Name() == "BuBuGao" || platform->Name() == "Hachi");
}

}  // namespace TB::Base::WebView
