/*
 * Gives a piece its character and look, and says the character when the piece is dragged, tapped
 * or touched. Start picks one event to listen to: the drag if there is one, otherwise the tap
 * checker. The handlers read charID when they run, so a later Initialize changes the sound without
 * a new subscription.
 */
#include "app/lesson/practice/FoodMaterial.h"

#include <algorithm>

#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/activities/TapChecker.h"
#include "app/data/CharacterDictionary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/graphics/TextMesh.h"
#include "engine/physics2d/Collider2D.h"

namespace TB::QL::Lesson::Practise {

void FoodMaterial::PlayPronunciation(int characterId) {
    const Character* character = nullptr;
    if (CharacterDictionary::GetCharacter(characterId, character) && character) character->PlaySound();
}

// An id the dictionary does not know is still stored, and the label then keeps its earlier text.
void FoodMaterial::Initialize(int characterId, int facadeType) {
    charID = characterId;
    if (auto* text = textProPinyin.get()) {
        const Character* character = nullptr;
        if (CharacterDictionary::GetCharacter(characterId, character) && character) text->SetText(character->PinyinWithTone());
    }
    SetFacade(facadeType);
}

void FoodMaterial::SetFacade(int type) {
    const int count = static_cast<int>(facades.size());
    if (count == 0) return;
    // With three looks, type 5 becomes min(5, 2) = 2, while -1 draws an index.
    const int shown = type < 0 ? engine::Random::Range(0, count) : std::min(type, count - 1);
    for (int i = 0; i < count; ++i)
        if (auto* facade = facades[static_cast<std::size_t>(i)].get()) facade->SetActive(i == shown);
}

void FoodMaterial::SetEnable(bool enable) {
    auto* drag = tBDrag.get();
    if (!drag) return;
    // Only the collider on the drag's own object is switched; the piece stays visible.
    if (auto* collider = drag->GetComponent<engine::Collider2D>()) collider->SetEnabled(enable);
}

void FoodMaterial::OnTapVo(const Core::TapInfo& /*tap*/) { PlayPronunciation(charID); }
void FoodMaterial::OnDragStart(TBCommon::TBDrag* /*drag*/) { PlayPronunciation(charID); }
void FoodMaterial::OnTouch(const TBCommon::TBRaycastHit& /*hit*/) { PlayPronunciation(charID); }

void FoodMaterial::Start() {
    if (!tBDrag) tBDrag = GetComponent<TBCommon::TBDrag2D>();
    if (auto* drag = tBDrag.get()) {
        drag->OnDragStart.Add(engine::Bind(this, &FoodMaterial::OnDragStart));
        _dragSubscribed = true;
    } else if (auto* checker = tapChecker.get()) {
        checker->OnTap.Add(engine::Bind(this, &FoodMaterial::OnTapVo));
    }
}

void FoodMaterial::OnDestroy() {
    // The flag limits the removal to a handler that Start really added.
    if (auto* drag = tBDrag.get(); drag && _dragSubscribed) drag->OnDragStart.Remove(engine::Bind(this, &FoodMaterial::OnDragStart));
    _dragSubscribed = false;
}

}  // namespace TB::QL::Lesson::Practise
