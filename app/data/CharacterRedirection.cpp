/*
 * Answers which character is paired with a given one by scanning a small table of name pairs,
 * forwards from first to second or backwards from second to first. The four public methods only
 * choose the table and the direction; the partner's name is then looked up in CharacterDictionary.
 */
#include "app/data/CharacterRedirection.h"

#include "app/data/CharacterDictionary.h"

namespace TB::QL {

// A character may stand in both tables in different roles: 己 is the second of a twin pair and the
// first of an offset pair, so its next offset is 吧 while it has no next twin.
CharacterRedirection::CharacterRedirection()
    : _twinTable{{"自", "己"}, {"可", "以"}, {"什", "么"}, {"而", "且"}, {"因", "为"}, {"世", "界"}, {"多", "少"}},
      _offsetTable{{"己", "吧"}, {"以", "所"}, {"么", "和"}, {"且", "着"}, {"为", "它"}} {}

const Character* CharacterRedirection::Next(const Table& table, const Character& character) {
    for (const auto& [first, second] : table) {
        // The first matching pair ends the search, whatever the dictionary lookup returns, so a
        // name should appear only once per column.
        if (first == character.CharacterName) return CharacterDictionary::FindCharacter(second, false);
    }
    return nullptr;
}

const Character* CharacterRedirection::Previous(const Table& table, const Character& character) {
    for (const auto& [first, second] : table) {
        if (second == character.CharacterName) return CharacterDictionary::FindCharacter(first, false);
    }
    return nullptr;
}

const Character* CharacterRedirection::TryToGetNextTwinCharacter(const Character& firstCharacter) const {
    return Next(_twinTable, firstCharacter);
}

const Character* CharacterRedirection::TryToGetPreviousTwinCharacter(const Character& secondCharacter) const {
    return Previous(_twinTable, secondCharacter);
}

const Character* CharacterRedirection::TryToGetNextOffsetCharacter(const Character& offsetCharacter) const {
    return Next(_offsetTable, offsetCharacter);
}

const Character* CharacterRedirection::TryToGetPreviousOffsetCharacter(const Character& offsetCharacter) const {
    return Previous(_offsetTable, offsetCharacter);
}

}  // namespace TB::QL
