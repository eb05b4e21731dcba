#pragma once

#include <string>

#include "engine/core/FramePhase.h"

namespace TB::QL {

// Prints what the download dialog shows while the app runs headless: each request with its
// text and the choices it offers, the progress as it changes, a failure (and whether it offers a retry), and when each
// window goes, so a run's log shows a download step by step. Polls from construction to
// destruction.
class RemoteContentAnnouncer {
public:
    RemoteContentAnnouncer();
    ~RemoteContentAnnouncer();
    RemoteContentAnnouncer(const RemoteContentAnnouncer&) = delete;
    RemoteContentAnnouncer& operator=(const RemoteContentAnnouncer&) = delete;

private:
    void Poll();

    engine::PhaseWorkId _work;
    bool _request = false;
    bool _progress = false;
    bool _error = false;
    std::string _percentage;
};

}  // namespace TB::QL
