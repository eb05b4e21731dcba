/*
 * Reads the download limits from the settings resource and its local overlay, puts the built-in
 * size limit in place of an unusable one, and converts the result into the policy that the
 * engine's downloads take.
 */
#include "TBFramework/remotecontent/TBRemoteContentSettings.h"

#include <string>

#include "TBFramework/TBBase/RuntimeData/TBBaseSettingsResource.h"
#include "TBFramework/remotecontent/TBRemoteContentLogger.h"

namespace TB::Common::RemoteContent {

TBRemoteContentSettings TBRemoteContentSettings::Load() {
    const TBRemoteContentSettings defaults;
    auto settings = Base::TBBaseSettingsResource::Load<TBRemoteContentSettings>(
        Resource, LocalSettingsSection, std::string(TBRemoteContentLogger::moduleColor) + TBRemoteContentLogger::moduleName + "</color>",
        "packs up to " + std::to_string(defaults.maxPackSizeInMb) + " MB are downloaded, never redirected from https to http");
    // A limit of 0 or less would refuse every pack.
    if (settings.maxPackSizeInMb <= 0) {
        TBRemoteContentLogger::LogError("The setting maxPackSizeInMb must be above 0; " + std::to_string(defaults.maxPackSizeInMb) +
                                        " applies.");
        settings.maxPackSizeInMb = defaults.maxPackSizeInMb;
    }
    return settings;
}

engine::Addressables::DownloadPolicy TBRemoteContentSettings::ToDownloadPolicy() const {
    // Widened to 64 bits before the multiplication: the default 2000 MB gives 2,000,000,000 bytes,
    // which a 32-bit int still holds, but 2148 MB would overflow it.
    return {std::int64_t{maxPackSizeInMb} * 1000000, allowHttpsToHttpRedirects};
}

}  // namespace TB::Common::RemoteContent
