#pragma once

#include "app/core/AreaLink.h"

namespace engine {
class Transform;
}

namespace TB::QL::QA {

// What the QA panel asks of the testers' tools above it (qa): the auto-test configuration panel
// it holds as a child, and the speech-result monitor it makes hidden.
struct QLQAPanelLinks {
    // Makes the configuration panel under the QA panel's object; nothing when the tools are absent.
    static inline AreaLink<void(engine::Transform* qaPanel)> CreateAutoTestConfigurationPanel{"qa", [](engine::Transform*) {}};
    // Shows or hides the configuration panel under the QA panel; false when there is none.
    static inline AreaLink<bool(engine::Transform* qaPanel, bool shown)> ToggleAutoTestConfigurationPanel{
        "qa", [](engine::Transform*, bool) { return false; }};
    // The speech-result monitor: made and initialised hidden; flipped between shown and hidden.
    static inline AreaLink<void()> InitializeSonelVoiceLogcat{"qa", [] {}};
    static inline AreaLink<void()> ToggleSonelVoiceLogcat{"qa", [] {}};
};

}  // namespace TB::QL::QA
