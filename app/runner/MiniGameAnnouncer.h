#pragma once

#include <string>

namespace TB::QL {

// Prints the mini-games' log lines, so a run's log shows a game's rounds, answers and rank:
// "quillora: minigame: MiniGameCtrl: on mini game finish". Listens from construction to
// destruction.
class MiniGameAnnouncer {
public:
    MiniGameAnnouncer();
    ~MiniGameAnnouncer();
    MiniGameAnnouncer(const MiniGameAnnouncer&) = delete;
    MiniGameAnnouncer& operator=(const MiniGameAnnouncer&) = delete;
};

}  // namespace TB::QL
