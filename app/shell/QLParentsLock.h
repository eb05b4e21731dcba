#pragma once

#include <array>
#include <functional>

#include "app/shell/QLParentsLockAccessPoint.h"

namespace TB::QL {

// The app's one entry to the framework's parental gate. The access points of
// AndroidRemoveLockPoints pass at once without a gate; every other one goes to the framework gate
// under its name, and its outcome is reported as the product event "QLParentsLockClose" before
// the caller hears whether the gate was passed. Signing in, binding WeChat, following the
// official account and the invite-a-friend page (an outside page) are grown-up flows and pass the
// gate like the others. Main thread only.
class QLParentsLock {
public:
    static constexpr std::array<QLParentsLockAccessPoint, 1> AndroidRemoveLockPoints = {
        QLParentsLockAccessPoint::DeepLinker,
    };

    // `callback` (may be empty) hears once whether the gate was passed.
    static void Show(std::function<void(bool passed)> callback, QLParentsLockAccessPoint accessPoint);
};

}  // namespace TB::QL
