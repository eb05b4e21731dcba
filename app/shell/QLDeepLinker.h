#pragma once

#include <vector>

#include "engine/core/Delegate.h"

namespace TB::QL {

// The app's side of deep links. For now the close handlers: every open popup and window of the
// app registers a callback that closes it, so that a deep link can clear the screen before it
// jumps. The access points and the jump come with the app's deep links. Main thread only.
class QLDeepLinker {
public:
    using Handler = engine::Delegate<void()>;

    static void AddHandler(const Handler& handler);
    // Removes one equal handler.
    static void RemoveHandler(const Handler& handler);
    static const std::vector<Handler>& Handlers();
};

}  // namespace TB::QL
