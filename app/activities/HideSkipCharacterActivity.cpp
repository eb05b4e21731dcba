/*
 * Ends the step through a coroutine: DoFinish only starts FinishRoutine, which calls the base
 * class's finish after its wait.
 */
#include "app/activities/HideSkipCharacterActivity.h"

#include <algorithm>
#include <optional>

namespace TB::QL::Core {

void HideSkipCharacterActivity::AddFinishEvent(FinishHandler handler) {
    if (handler) _finishEvent.push_back(std::move(handler));
}

void HideSkipCharacterActivity::RemoveFinishEvent(const FinishHandler& handler) {
    const auto it = std::find(_finishEvent.begin(), _finishEvent.end(), handler);
    if (it != _finishEvent.end()) _finishEvent.erase(it);
}

void HideSkipCharacterActivity::DoFinish() { StartCoroutine(FinishRoutine()); }

engine::Routine HideSkipCharacterActivity::FinishRoutine() {
    // Every handler is called; the routine of the last one is the one waited for.
    std::optional<engine::Routine> last;
    // The loop runs over a copy, so a handler may add or remove handlers without disturbing this
    // pass.
    const auto handlers = _finishEvent;
    for (const auto& handler : handlers) {
        if (handler.IsTargetDestroyed()) continue;
        // Replaces the routine kept before it: with three live handlers, only the third one's is
        // awaited.
        last.emplace(handler());
    }
    if (last) {
        co_await std::move(*last);
    } else {
        co_await engine::NextFrame();
    }
    Activity::DoFinish();
}

}  // namespace TB::QL::Core
