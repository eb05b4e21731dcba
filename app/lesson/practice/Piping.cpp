/*
 * Ties one draggable piece to its resting place and its character. Awake notes where the dragged
 * object stands and its draw order, then subscribes to the drag. After that the drag's events
 * drive the rest: a start cancels any flight home and lifts the piece one layer, an end starts the
 * flight, and the flight's completion puts the layer back.
 */
#include "app/lesson/practice/Piping.h"

#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/data/CharacterDictionary.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/TextMesh.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson::Practise {

namespace {
constexpr float MoveBackSeconds = 0.3f;
}  // namespace

void Piping::Awake() {
    if (!tBDrag2D) tBDrag2D = GetComponentInChildren<TBCommon::TBDrag2D>(true);
    auto* drag = tBDrag2D.get();
    // Measured on the drag's transform when there is one, because that is the transform OnDragEnd
    // moves back.
    orgPos = (drag ? drag->transform() : transform())->position();
    orgSortingOrder = DrawOrder();
    if (drag) {
        drag->OnDragStart.Add(engine::Bind(this, &Piping::OnDragStart));
        drag->OnDragEnd.Add(engine::Bind(this, &Piping::OnDragEnd));
        _subscribed = true;
    }
}

void Piping::OnDestroy() {
    if (auto* drag = tBDrag2D.get(); drag && _subscribed) {
        drag->OnDragStart.Remove(engine::Bind(this, &Piping::OnDragStart));
        drag->OnDragEnd.Remove(engine::Bind(this, &Piping::OnDragEnd));
    }
    _subscribed = false;
    // The tween's completion callback captures this, so the tween must not outlive the object.
    tweenMoveBack.Kill();
}

int Piping::DrawOrder() const {
    const auto* group = GetComponentInChildren<engine::SortingGroup>(true);
    return group ? group->sortingOrder() : 0;
}

void Piping::SetDrawOrder(int order) {
    if (auto* group = GetComponentInChildren<engine::SortingGroup>(true)) group->SetSortingOrder(order);
}

void Piping::SetCharacter(int characterId) {
    // Stored before the lookup, so when the lookup fails charID has changed but the labels stay as
    // they were.
    charID = characterId;
    const Character* character = nullptr;
    if (!CharacterDictionary::GetCharacter(characterId, character) || !character) return;
    if (auto* text = textChar.get()) {
        text->SetText(character->PinyinWithTone());
        text->gameObject()->SetActive(textType == eTextType::Pinyin);
    }
    if (auto* creator = targetCharacter.get()) {
        creator->gameObject()->SetActive(textType == eTextType::Character);
        // On the invoker: the glyph still comes while the piping's object is inactive.
        DelayInvoker::Instance()->StartCoroutine(creator->Setup(character->VisualAsset, "", false, nullptr));
    }
}

void Piping::StopDragging() {
    if (auto* drag = tBDrag2D.get()) drag->ForceStopDragging();
}

void Piping::OnDragStart(TBCommon::TBDrag* /*drag*/) {
    tweenMoveBack.Kill();
    // Counted from the resting order, not the current one: a bag resting at 5 and caught in
    // mid-flight goes to 6 again, not 7.
    SetDrawOrder(orgSortingOrder + 1);
    isDragging = true;
}

void Piping::OnDragEnd(TBCommon::TBDrag* drag) {
    isDragging = false;
    engine::Transform* moved = drag ? drag->transform() : transform();
    tweenMoveBack = tween::Move(moved, orgPos, MoveBackSeconds).SetEase(tween::Ease::Linear).OnComplete([this] { SetDrawOrder(orgSortingOrder); });
}

}  // namespace TB::QL::Lesson::Practise
