#pragma once

#include <optional>

#include "app/shell/PlatformRotationType.h"

namespace TB::QL {

// The app's questions about its distribution channel.
class QLPlatformHelper {
public:
    // LockToLandscapeLeft on BuBuGao tablets and on Hachi; LockToLandscape on an "IOS" channel
    // that does not draw with Metal, outside the editor; Normal otherwise. Worked out on the
    // first call and kept for the process.
    PlatformRotationType GetRotationType();

private:
    std::optional<PlatformRotationType> _rotationType;
};

}  // namespace TB::QL
