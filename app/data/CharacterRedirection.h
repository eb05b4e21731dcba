#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/utils/NormalSingleton.h"

namespace TB::QL {

class Character;

// Characters that lessons treat in pairs: twins (自己, 可以 ...) learned and shown together,
// and offsets whose progress is recorded for another character.
class CharacterRedirection : public NormalSingleton<CharacterRedirection> {
public:
    using Table = std::vector<std::pair<std::string, std::string>>;

    CharacterRedirection();

    const Character* TryToGetNextTwinCharacter(const Character& firstCharacter) const;
    const Character* TryToGetPreviousTwinCharacter(const Character& secondCharacter) const;
    const Character* TryToGetNextOffsetCharacter(const Character& offsetCharacter) const;
    const Character* TryToGetPreviousOffsetCharacter(const Character& offsetCharacter) const;

    const Table& TwinTable() const { return _twinTable; }
    const Table& OffsetTable() const { return _offsetTable; }

private:
    static const Character* Next(const Table& table, const Character& character);
    static const Character* Previous(const Table& table, const Character& character);

    Table _twinTable;
    Table _offsetTable;
};

}  // namespace TB::QL
