#pragma once

#include <string>

namespace TB::Base {

// The build's Android manifest meta-data.
class TBBaseAndroidBuildToolHelper {
public:
    static constexpr const char* MultiPlatformBuildMetaDataName = "isMultiPlatformBuild";
    static constexpr const char* SubChannelBuildMetaDataName = "isSubChannelBuild";
    static constexpr const char* PlatformMetaDataName = "platform";
    static constexpr const char* WeChatAppID = "weChatAppID";
    static constexpr const char* WeChatTemplateID = "weChatTeamplateID";
    static constexpr const char* UDCClientId = "udcClientId";
    static constexpr const char* SubChannelIDMetaDataName = "subChannelID";
    static constexpr const char* SubChannelNameMetaDataName = "subChannelName";

    // "true" or "false", case ignored; missing or unreadable text is false.
    static bool IsMultiPlatformBuild();
    static bool IsSubChannelBuild();
    // The meta-data text unchanged.
    static std::string GetPlatformName();
    static std::string GetWeChatAppID();
    static std::string GetWeChatTemplateID();
    static std::string GetUDCClientId();
    static std::string GetSubChannelID();
    static std::string GetSubChannelName();
};

}  // namespace TB::Base
