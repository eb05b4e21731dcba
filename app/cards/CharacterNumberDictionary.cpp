/*
 * Finds a card's number by scanning a lazily filled static record from the front, so a lookup's
 * cost grows with the number of pairs.
 */
#include "app/cards/CharacterNumberDictionary.h"

#include <memory>

#include "app/utils/ContentRecord.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Cards {

int CharacterNumberDictionary::GetCharacterNumberById(int characterId) {
    static std::unique_ptr<CharacterNumberDictionary> instance;
    // Once this reset has run, the next lookup finds no instance and loads the record again.
    static const engine::StaticStateReset reset("TB::QL::Cards::CharacterNumberDictionary", [] { instance.reset(); });
    if (!instance) {
        instance = std::make_unique<CharacterNumberDictionary>();
        LoadContentRecord("CharacterNumberDictionary", configsPath, *instance);
    }
    for (const auto& pair : instance->CharacterNumberPairs)
        if (pair.CharacterId == characterId) return pair.Number;
    return -1;
}

}  // namespace TB::QL::Cards
