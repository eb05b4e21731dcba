#pragma once

#include <string>

#include "app/core/IInputBlocker.h"

namespace TB::QL::Core {

// The app's gate for touches and the back key. Every modal piece of UI registers a blocker while
// it is on screen. While any registered blocker blocks taps, the touch kit's input is switched
// off at once (its live touches are cancelled); it is switched on again EnableDelay seconds of
// game time after the last tap blocker has gone, unless one comes back meanwhile. The engine's UI
// buttons do not go through the touch kit and keep working. A separate list of keyboard blockers
// switches the back key off; one leaves a frame after it is removed.
//
// A blocker that is an engine object and has been destroyed without removing itself counts as
// gone at the next change of the list. Main thread only.
class InputBlocker {
public:
    static constexpr float EnableDelay = 0.5f;

    // Each blocker is kept at most once; adding it again, or removing one that is not registered,
    // changes and logs nothing.
    static void AddBlocker(IInputBlocker* blocker);
    static void RemoveBlocker(IInputBlocker* blocker);
    static bool AllowTap();
    static bool AllowSwap();
    static int BlockerCount();

    // Any object may own a keyboard blocker; it is the key for removing it again.
    static void AddKeyboardBlocker(const void* owner);
    static void RemoveKeyboardBlocker(const void* owner);
    static bool AllowKeyboard();

private:
    static void UpdateState(const std::string& note);
    static void ToggleInput(bool enable);
};

}  // namespace TB::QL::Core
