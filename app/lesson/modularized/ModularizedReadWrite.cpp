/*
 * Prepares the reading and writing for one character and clears its two loaders; an id the
 * dictionary doesn't know makes Setup throw before anything is touched, and members left null are
 * skipped.
 */
#include "app/lesson/modularized/ModularizedReadWrite.h"

#include <stdexcept>

#include "app/activities/ActivityLoader.h"
#include "app/data/CharacterDictionary.h"
#include "app/lesson/ConnectActivityLoader.h"
#include "app/lesson/modularized/RadicalActivity.h"

namespace TB::QL::Lesson::Modularized {

engine::Task<void> ModularizedReadWrite::Setup(int characterId, bool hasConnect) {
    const Character* character = nullptr;
    if (!CharacterDictionary::GetCharacter(characterId, character))
        throw std::runtime_error("no character " + std::to_string(characterId) + " for the reading and writing");
    if (radical) {
        // Awaited, so the connect loader is allowed or not only once the radical activity has its
        // assets.
        auto preparing = radical->SetAssets(*character);
        co_await preparing;
    }
    if (connect) connect->SetEnableActivity(hasConnect);
    co_return;
}

void ModularizedReadWrite::Clear() {
    if (read) read->Clear();
    if (connect) connect->Clear();
}

}  // namespace TB::QL::Lesson::Modularized
