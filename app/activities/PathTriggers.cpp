/*
 * Fires trigger points as the progress along a path grows. A fired point is marked in its
 * IsTriggered flag and stays silent until Restart() clears the flags. Progress arrives as 0..1,
 * while the trigger values are on a scale of 0..100.
 */
#include "app/activities/PathTriggers.h"

#include <cmath>

#include "app/activities/DotTransit.h"
#include "engine/core/GameObject.h"

namespace TB::QL::SVGCharacter {

void PathTriggers::SetPercent(double percent) {
    const std::size_t count = _triggers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Core::TriggerData& trigger = _triggers[i];
        if (trigger.IsTriggered || percent * 100.0 < trigger.TriggerValue) continue;
        // A transit runs to the next point while that lies in the first half of the list; the
        // later ones run to the path's end.
        const double end = 2 * i < count && i + 1 < count ? _triggers[i + 1].TriggerValue : LastTransitEnd;
        // With triggers at 0, 30, 60 and 90, transits of the first two end at 30 and 60, those of
        // the last two at 99.
        for (const auto& object : trigger.ToEnable) {
            if (!object) continue;
            object->SetActive(true);
            if (auto* transit = object->GetComponent<DotTransit>())
                transit->Setup(static_cast<float>(trigger.TriggerValue), static_cast<float>(end));
        }
        for (const auto& object : trigger.ToDisable)
            if (object) object->SetActive(false);
        trigger.IsTriggered = true;
    }
}

void PathTriggers::Restart() {
    // Only the flags go back; objects already switched on or off stay as they are.
    for (auto& trigger : _triggers) trigger.IsTriggered = false;
}

double PathTriggers::GenEndValue() const { return _triggers.empty() ? 0.0 : _triggers.back().TriggerValue; }

void PathTriggers::SetEndValue(float value) {
    if (_triggers.empty()) return;
    _triggers.back().TriggerValue = std::floor(static_cast<double>(value) * 100.0);
}

}  // namespace TB::QL::SVGCharacter
