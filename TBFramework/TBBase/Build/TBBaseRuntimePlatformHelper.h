#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "TBFramework/TBBase/Build/IPlatform.h"

namespace TB::Base {

// The build's distribution channel and the two channel questions the framework asks.
// Main thread only.
class TBBaseRuntimePlatformHelper {
public:
    using PlatformMarker = std::shared_ptr<const Runtime::Platforms::IPlatform>;

    static constexpr std::array<std::string_view, 19> AndroidPlatforms = {
        "Amazon",    "BaiduSEM", "Google", "Huawei",  "HuaweiKe", "KDDI",         "SamsungKids",
        "TencentAndroid", "Oppo", "B2BWebsite", "Xiaomi", "BuBuGao", "Vivo", "Lenovo",
        "Jingdongfang", "Dushulang", "Xiaobawang", "Hachi", "TBPad",
    };
    static constexpr std::array<std::string_view, 5> B2BPlatforms = {"BaiduSEM", "HuaweiKe", "B2BWebsite", "BuBuGao",
                                                                     "Vivo"};

    // The channel of a fresh read of the runtime core data, taken on first use and kept for the
    // process (StaticState resets it); null when the channel has no marker class.
    static PlatformMarker CurrentPlatform();

    // buildInformationData.platform of the framework root's runtime core data; empty without a root.
    static std::string GetTargetPlatformString();
    // The marker named exactly by GetTargetPlatformString, or null.
    static PlatformMarker GetTargetPlatform();

    // False for null.
    static bool IsAndroidPlatform(const Runtime::Platforms::IPlatform* platform);
    static bool IsAndroidPlatform(const PlatformMarker& platform) { return IsAndroidPlatform(platform.get()); }
    static bool IsCurrentPlatformAndroid();
    static bool IsB2BPlatform(const Runtime::Platforms::IPlatform* platform);
    static bool IsB2BPlatform(const PlatformMarker& platform) { return IsB2BPlatform(platform.get()); }
    static bool IsCurrentPlatformB2B();
};

}  // namespace TB::Base
