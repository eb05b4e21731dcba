/*
 * Relays mini-game log lines to the debug log under one prefix, and clears the line event when it
 * is destroyed.
 */
#include "app/runner/MiniGameAnnouncer.h"

#include "app/minigames/MiniGameLog.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

MiniGameAnnouncer::MiniGameAnnouncer() {
    MiniGameLog::OnLogLine().Add(engine::Delegate<void(std::string)>([](std::string line) { engine::Debug::Log("quillora: minigame: " + line); }));
}

MiniGameAnnouncer::~MiniGameAnnouncer() { MiniGameLog::OnLogLine().Clear(); }

}  // namespace TB::QL
