#pragma once

#include "engine/core/FramePhase.h"

namespace TB::QL {

// Prints, in a run's log, when the study-time warning or the rest overlay is queued, shown and
// hidden, with the warning's text and the app clock's time, so a headless run shows the parents'
// limits at work.
class LimitsAnnouncer {
public:
    LimitsAnnouncer();
    ~LimitsAnnouncer();
    LimitsAnnouncer(const LimitsAnnouncer&) = delete;
    LimitsAnnouncer& operator=(const LimitsAnnouncer&) = delete;

private:
    void Poll();

    engine::PhaseWorkId _work;
    bool _warningQueued = false;
    bool _warningShown = false;
    bool _restQueued = false;
    bool _restShown = false;
};

}  // namespace TB::QL
