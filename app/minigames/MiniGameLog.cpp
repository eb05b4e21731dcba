/*
 * Sends each mini-game log line to the app's logger and then to the listeners of one shared event,
 * and finds character names for such lines.
 */
#include "app/minigames/MiniGameLog.h"

#include "app/core/QLLogger.h"
#include "app/data/CharacterDictionary.h"
#include "engine/core/StaticState.h"

namespace TB::QL {

engine::Event<std::string>& MiniGameLog::OnLogLine() {
    static engine::Event<std::string> event;
    // The reset drops the listeners but keeps the event object, so references to it stay valid.
    static const engine::StaticStateReset reset("TB::QL::MiniGameLog", [] { event.Clear(); });
    return event;
}

void MiniGameLog::Log(std::string_view owner, const std::string& text) {
    QLLogger::Log(owner, text);
    OnLogLine().Invoke(std::string(owner) + ": " + text);
}

std::string MiniGameLog::CharacterName(int id) {
    const Character* character = nullptr;
    return id > 0 && CharacterDictionary::GetCharacter(id, character) && character ? character->CharacterName : std::string("?");
}

}  // namespace TB::QL
