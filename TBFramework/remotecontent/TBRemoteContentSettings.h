#pragma once

#include "engine/addressables/Addressables.h"
#include "engine/text/Json.h"

namespace TB::Common::RemoteContent {

// The resource "TBRemoteContent/TBRemoteContentSettings", overlaid by the local settings member
// "TBRemoteContentSettings": what downloads of content may do. Applied to the engine's addressable
// content when the remote-content manager initialises.
struct TBRemoteContentSettings {
    static constexpr const char* Resource = "TBRemoteContent/TBRemoteContentSettings";
    static constexpr const char* LocalSettingsSection = "TBRemoteContentSettings";

    // Megabytes (1,000,000 bytes): a catalogue that names a larger pack is refused before the
    // download is offered.
    int maxPackSizeInMb = 2000;
    // Whether a content download from an https address may be redirected to an http one.
    bool allowHttpsToHttpRedirects = false;

    static TBRemoteContentSettings Load();
    engine::Addressables::DownloadPolicy ToDownloadPolicy() const;
};
ENGINE_JSON_RECORD(TBRemoteContentSettings, maxPackSizeInMb, allowHttpsToHttpRedirects)

}  // namespace TB::Common::RemoteContent
