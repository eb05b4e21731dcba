/*
 * Draws the important characters into six slots from a list copied from the runtime data in Setup,
 * which must run before Show. The copy is what keeps slots stable: unmarking a character leaves -1
 * in its place instead of closing the gap, and a later mark fills that gap. Taps go to the owner's
 * callback or, in replace mode, to a confirmation popup. A confirmed swap then changes the runtime
 * data first and the copied list after it.
 */
#include "app/hub/CharacterLibrary/LibraryImportantLayout.h"

#include <string>
#include <utility>

#include "app/analytics/QLAnalytics.h"
#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/RuntimeDataManager.h"
#include "app/hub/CharacterLibrary/LibraryGridHelper.h"
#include "app/shell/Popup/OperationHintNormalPopup.h"
#include "app/shell/Popup/QLGenericPopUp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace TB::QL::CharacterLibrary {

using DataManagement::RuntimeDataManager;

void LibraryImportantLayout::Setup(LibraryGridHelper* gridHelper, CharacterGrid::TapCallback onGridTap) {
    _gridHelper = gridHelper;
    _onGridTap = std::move(onGridTap);
    const auto* data = RuntimeDataManager::CurrentCharactersData();
    _strengthenList = data ? data->GetStrengthenList() : std::vector<DataManagement::CharacterData>{};
}

void LibraryImportantLayout::Toggle(bool on) { gameObject()->SetActive(on); }

// Adds the character when toImportant is true and frees its slot when false; a characterId of -1
// just draws the list as it stands.
void LibraryImportantLayout::Show(int characterId, bool toImportant, bool replaceMode) {
    _replaceMode = replaceMode;
    _waitingCharacterId = characterId;
    if (!_gridHelper) return;
    _gridHelper->ClearGrid();
    if (characterId > 0 && toImportant) {
        const auto* data = RuntimeDataManager::CurrentCharactersData();
        const auto record = data ? data->GetCharacterData(characterId) : DataManagement::CharacterData(characterId);
        bool placed = false;
        // The first free slot is reused before the list grows: marking 45 with {12, -1, 30} gives
        // {12, 45, 30}.
        for (auto& entry : _strengthenList) {
            if (entry.characterID == -1) {
                entry = record;
                placed = true;
                break;
            }
        }
        if (!placed) _strengthenList.push_back(record);
    }
    // Six cells are made however short the list is; slots beyond its end get -1, the same as freed
    // ones.
    for (int i = 0; i < MaxGridCount; ++i) {
        const int id = i < static_cast<int>(_strengthenList.size()) ? _strengthenList[static_cast<size_t>(i)].characterID : -1;
        CharacterGrid* cell = _gridHelper->CreateNewCharacterGrid(id, grid.get(), [this](CharacterGrid* tapped) {
            HandleOnGridTap(tapped);
        });
        if (cell && id == characterId && characterId > 0) cell->PlayAppearAnimation(toImportant, {}, true);
    }
    // Freed only after the cells are made, so the character is still drawn in its slot for the
    // animation above; the next Show finds the slot empty.
    if (!toImportant) {
        for (auto& entry : _strengthenList)
            if (entry.characterID == characterId) entry.characterID = -1;
    }
    std::string ids;
    // Free slots are logged too, and counted in the size: {12, -1} gives "12, -1, " and 2.
    for (const auto& entry : _strengthenList) ids += std::to_string(entry.characterID) + ", ";
    QLAnalytics::LogLibraryImportantPage(ids, static_cast<int>(_strengthenList.size()));
}

void LibraryImportantLayout::HandleOnGridTap(CharacterGrid* cell) {
    if (!cell) return;
    if (!_replaceMode) {
        if (_onGridTap) _onGridTap(cell);
        return;
    }
    const Character* waiting = nullptr;
    if (!CharacterDictionary::GetCharacter(_waitingCharacterId, waiting) || !waiting || !cell->MyCharacter) return;
    using Common::Popup::QLMessagePopupBase;
    QLMessagePopupBase::MessagePopupProxyParam param("用【" + waiting->CharacterName + "】替换【" +
                                                         cell->MyCharacter->CharacterName + "】吗？",
                                                     "", "确定", "取消", QLMessagePopupBase::CancelButtonType::Text);
    // The answer comes later, when the layout or the cell may be gone, so both are held as Refs
    // and tested again in the callback.
    engine::Ref<LibraryImportantLayout> self(this);
    engine::Ref<CharacterGrid> target(cell);
    Common::Popup::QLGenericPopUp::Show<Common::Popup::OperationHintNormalPopup>(
        std::any(param),
        [self, target, waiting](bool confirm) {
            if (!confirm || !self || !target || !self->_replaceMode) return;
            // Cleared before the swap, so one confirmation replaces one character and later taps
            // go to the owner's callback again.
            self->_replaceMode = false;
            self->ReplaceCharacter(waiting, target.get());
        },
        80);
}

void LibraryImportantLayout::ReplaceCharacter(const Character* newCharacter, CharacterGrid* cell) {
    if (!newCharacter || !cell || !cell->MyCharacter) return;
    const Character* old = cell->MyCharacter;
    if (auto* data = RuntimeDataManager::CurrentCharactersData()) {
        data->SetStrengthen(old->ID, false);
        data->SetStrengthen(newCharacter->ID, true);
    }
    // Called after both marks are written, so a listener that reads the runtime data sees the new
    // state.
    if (onCharacterModified) {
        onCharacterModified(old->ID);
        onCharacterModified(newCharacter->ID);
    }
    // The new character takes over the old one's index, so the other slots don't move.
    for (auto& entry : _strengthenList) {
        if (entry.characterID != old->ID) continue;
        cell->PlayCharacterAppearAnimation(old);
        const auto* data = RuntimeDataManager::CurrentCharactersData();
        // Read again after SetStrengthen, so the copied record is taken from data that already has
        // the new mark.
        entry = data ? data->GetCharacterData(newCharacter->ID) : DataManagement::CharacterData(newCharacter->ID);
        cell->SetCharacter(newCharacter, CharacterGrid::Type::White);
        cell->PlayAppearAnimation(true, {}, false);
        break;
    }
}

}  // namespace TB::QL::CharacterLibrary
