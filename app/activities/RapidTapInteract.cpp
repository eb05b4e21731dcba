/*
 * Keeps a tap meter that taps raise and Update drains, starting the chain when it fills and
 * reporting its level to the listeners.
 */
#include "app/activities/RapidTapInteract.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace TB::QL::Core {

void RapidTapInteract::DoOnTapSpecialLogic() {
    for (const auto& entry : rapidTapListeners) {
        if (auto* listener = entry.get()) listener->StartInteract(nullptr);
    }
    currentValue += tapStep;
}

void RapidTapInteract::Update() {
    if (currentValue <= 0.0f) {
        currentValue = 0.0f;
        return;
    }
    // Filled is judged after the frame's loss.
    currentValue = std::max(0.0f, currentValue - valueDecress * engine::Time::deltaTime());
    if (currentValue >= 1.0f) {
        // Emptied before the chain starts, so in the frame that fills the meter the listeners
        // below receive 0.
        currentValue = 0.0f;
        StartInteract(nullptr);
    }
    for (const auto& entry : rapidTapListeners) {
        if (auto* listener = entry.get()) listener->DoRapidTapBehaviour(currentValue);
    }
}

}  // namespace TB::QL::Core
