#pragma once

#include <functional>
#include <vector>

#include "app/data/CharactersData.h"
#include "app/hub/CharacterLibrary/CharacterGrid.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace TB::QL::CharacterLibrary {

class LibraryGridHelper;

// The library's six slots of important characters. Its slot order (with free slots) lasts as long
// as the window; in replace mode a tap on a slot offers to swap the waiting character in.
// Main thread only.
class LibraryImportantLayout : public engine::Behaviour {
public:
    static constexpr int MaxGridCount = 6;

    engine::Ref<engine::Transform> grid;
    // Told of every character whose mark a replacement changes.
    std::function<void(int characterId)> onCharacterModified;

    void Setup(LibraryGridHelper* gridHelper, CharacterGrid::TapCallback onGridTap);
    void Toggle(bool on);
    void Show(int characterId, bool toImportant, bool replaceMode);
    bool ReplaceMode() const { return _replaceMode; }
    const std::vector<DataManagement::CharacterData>& StrengthenList() const { return _strengthenList; }
    void ReplaceCharacter(const Character* newCharacter, CharacterGrid* cell);

private:
    void HandleOnGridTap(CharacterGrid* cell);

    LibraryGridHelper* _gridHelper = nullptr;
    CharacterGrid::TapCallback _onGridTap;
    std::vector<DataManagement::CharacterData> _strengthenList;
    bool _replaceMode = false;
    int _waitingCharacterId = -1;
};

}  // namespace TB::QL::CharacterLibrary
