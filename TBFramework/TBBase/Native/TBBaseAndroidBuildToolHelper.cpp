#include "TBFramework/TBBase/Native/TBBaseAndroidBuildToolHelper.h"

#include "TBFramework/TBBase/Native/TBBaseAndroidManifestHelper.h"
#include "engine/text/Utf.h"

namespace TB::Base {
namespace {

// Only "true" and "false" in any case are booleans; anything else, empty included, is false.
bool ReadBoolean(const std::string& text) { return engine::Utf::ToLowerAscii(text) == "true"; }

}  // namespace

bool TBBaseAndroidBuildToolHelper::IsMultiPlatformBuild() {
    return ReadBoolean(TBBaseAndroidManifestHelper::GetMetaData(MultiPlatformBuildMetaDataName));
}

bool TBBaseAndroidBuildToolHelper::IsSubChannelBuild() {
    return ReadBoolean(TBBaseAndroidManifestHelper::GetMetaData(SubChannelBuildMetaDataName));
}

std::string TBBaseAndroidBuildToolHelper::GetPlatformName() {
    return TBBaseAndroidManifestHelper::GetMetaData(PlatformMetaDataName);
}

std::string TBBaseAndroidBuildToolHelper::GetWeChatAppID() { return TBBaseAndroidManifestHelper::GetMetaData(WeChatAppID); }

std::string TBBaseAndroidBuildToolHelper::GetWeChatTemplateID() {
    return TBBaseAndroidManifestHelper::GetMetaData(WeChatTemplateID);
}

std::string TBBaseAndroidBuildToolHelper::GetUDCClientId() { return TBBaseAndroidManifestHelper::GetMetaData(UDCClientId); }

std::string TBBaseAndroidBuildToolHelper::GetSubChannelID() {
    return TBBaseAndroidManifestHelper::GetMetaData(SubChannelIDMetaDataName);
}

std::string TBBaseAndroidBuildToolHelper::GetSubChannelName() {
    return TBBaseAndroidManifestHelper::GetMetaData(SubChannelNameMetaDataName);
}

}  // namespace TB::Base
