#pragma once

namespace TB::QL {

// The outcome of preparing content: everything asked for is on the device, or the user sent the
// download to the background (the content will come, but not now).
struct AssetLoadingResult {
    bool Succeedded = false;
    bool DoneInBackground = false;
};

}  // namespace TB::QL
