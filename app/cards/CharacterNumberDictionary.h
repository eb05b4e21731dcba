#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/Json.h"

namespace TB::QL::Cards {

// The number printed on a character's card.
struct CharacterNumberPair {
    int32_t Number = 0;
    int32_t CharacterId = 0;
};
ENGINE_JSON_RECORD(CharacterNumberPair, Number, CharacterId)

// The printed cards' numbers, the content asset "Configs/CharacterNumberDictionary" (written by
// tools/content), loaded on the first lookup and kept for the process. Main thread only.
class CharacterNumberDictionary {
public:
    static constexpr const char* configsPath = "Configs/CharacterNumberDictionary";

    std::vector<CharacterNumberPair> CharacterNumberPairs;

    // The number of the first pair that names the character; -1 when none does.
    static int GetCharacterNumberById(int characterId);
};
ENGINE_JSON_RECORD(CharacterNumberDictionary, CharacterNumberPairs)

}  // namespace TB::QL::Cards
