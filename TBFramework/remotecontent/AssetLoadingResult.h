#pragma once

namespace TB::Common::RemoteContent {

// The outcome of preparing content for a load:
// - (true, false): nothing had to be downloaded, or the download finished while its progress
//   was on screen;
// - (true, true): the download finished after the user had sent it to the background;
// - (false, false): the user declined the download. A failed flow leaves its handle's result at
//   this default too; the failure shows in the handle's status.
struct AssetLoadingResult {
    bool Succeedded = false;
    bool DoneInBackground = false;

    constexpr AssetLoadingResult() = default;
    constexpr AssetLoadingResult(bool success, bool inBackground) : Succeedded(success), DoneInBackground(inBackground) {}

    friend constexpr bool operator==(const AssetLoadingResult&, const AssetLoadingResult&) = default;
};

}  // namespace TB::Common::RemoteContent
