/*
 * Builds a row of character cells from a template and shows progress along it. Init makes the
 * cells, from Start or from an outside call, and leaves them off; SetIndex then repaints the whole
 * row for a position. CharIDList has to be filled before Init reads it.
 */
#include "app/lesson/ProgressUI.h"

#include "app/data/CharacterDictionary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

namespace TB::QL::Lesson {

void ProgressUI::Start() {
    if (InitOnStart) Init();
}

void ProgressUI::Init() {
    if (isInit) return;
    isInit = true;
    curIndex = -1;
    if (!progressItemPrefab || !leftBoarder || !rightBoarder) return;
    const float left = leftBoarder->localPosition().x;
    const float right = rightBoarder->localPosition().x;
    const float spacing = (right - left) / 8.0f;
    const float centre = (left + right) / 2.0f;
    const std::size_t n = CharIDList.size();
    // Borders at -400 and 400 give a spacing of 100 and a centre of 0; three cells then start at 0
    // - 100 * 2 / 2 = -100 and stand at -100, 0 and 100. Nine cells reach exactly from border to
    // border.
    const float firstX = centre - spacing * static_cast<float>(n > 0 ? n - 1 : 0) / 2.0f;
    for (std::size_t i = 0; i < n; ++i) {
        engine::GameObject* copy = engine::Instantiate(progressItemPrefab->gameObject(), transform(), false);
        if (!copy) continue;
        copy->SetActive(true);
        copy->transform()->SetLocalPosition({firstX + spacing * static_cast<float>(i), leftBoarder->localPosition().y, 0.0f});
        copy->transform()->SetLocalScale(engine::Vector3::one());
        auto* item = copy->GetComponent<CharacterGridItem>();
        if (!item) continue;
        const Character* character = nullptr;
        if (CharacterDictionary::GetCharacter(CharIDList[i], character)) item->SetCharacter(*character);
        item->ShowOff(false);
        itemList.emplace_back(item);
    }
}

// The index is not clamped: -1 turns the whole row off, and a value past the end turns it all on
// with no current cell.
void ProgressUI::SetIndex(int index) {
    curIndex = index;
    for (int i = 0; i < static_cast<int>(itemList.size()); ++i) {
        auto& item = itemList[static_cast<std::size_t>(i)];
        if (!item) continue;
        if (i < index) {
            item->ShowOn(false);
        } else if (i == index) {
            item->ShowOn(true);
        } else {
            item->ShowOff(false);
        }
    }
}

}  // namespace TB::QL::Lesson
