/*
 * Builds the row of ending loops and the chain that starts their readings. The reference loop
 * serves as the first box and its copies as the rest; each is then set up by position and its
 * start trigger handed to readCharacters.
 */
#include "app/lesson/modularized/EndingSeries.h"

#include <string>

#include "app/activities/DelayBehaviour.h"
#include "app/data/CharacterDictionary.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/modularized/EndingLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson::Modularized {

void EndingSeries::Setup(const std::vector<int>& characters) {
    // Begins at 1 because loop 0 is the reference itself, which must survive as the template.
    for (std::size_t i = 1; i < _loops.size(); ++i)
        if (_loops[i]) engine::DestroyImmediate(_loops[i]->gameObject());
    _loops.clear();
    if (!loopReference) return;
    loopReference->gameObject()->SetActive(!characters.empty());
    // All copies are made before the first Setup, which destroys the animations of the other
    // indexes; a copy of a dressed loop 0 would lack its own.
    for (std::size_t i = 0; i < characters.size(); ++i)
        _loops.push_back(i == 0 ? loopReference : engine::Instantiate(loopReference, loopReference->transform()->parent()));
    std::vector<engine::Ref<Core::FinishListener>> chain;
    for (std::size_t i = 0; i < _loops.size(); ++i) {
        EndingLoop* loop = _loops[i];
        const Character* character = nullptr;
        if (CharacterDictionary::GetCharacter(characters[i], character)) {
            loop->Setup(static_cast<int>(i), *character);
        } else {
            engine::Debug::LogError("EndingSeries: no character " + std::to_string(characters[i]));
        }
        // The position is also the delay in seconds, so three characters start at 0, 1 and 2.
        if (auto* start = loop->GetReadCharacterBehaviour(static_cast<float>(i))) chain.emplace_back(start);
        LessonActivityLog::Log("EndingSeries", "loop " + std::to_string(i + 1) + " of " + std::to_string(_loops.size()) + " for " +
                                                   (character ? character->CharacterName : std::to_string(characters[i])) + ", " +
                                                   std::to_string(i) + " s after the start");
    }
    if (readCharacters) readCharacters->finishListeners = std::move(chain);
}

}  // namespace TB::QL::Lesson::Modularized
