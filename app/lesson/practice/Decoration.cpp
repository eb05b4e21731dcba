/*
 * Handles one draggable piece from pick-up to its result. Init records the piece's type and home
 * position and subscribes to the drag events; on release, OnDragEnd asks TargetAt for the cake
 * below and either fills it or sends the piece home. The outcome is shared through the cake: its
 * isFull and isMarkedWrong flags decide whether a drop is accepted and whether it is marked.
 * Subclasses can change the target test and the log names without touching this flow.
 */
#include "app/lesson/practice/Decoration.h"

#include "app/activities/ActivitySoundManager.h"
#include "app/data/CharacterDictionary.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/practice/DecoratedCake.h"
#include "app/lesson/practice/PracticeMarks.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson::Practise {

namespace {
constexpr float MoveBackSeconds = 0.3f;

}  // namespace

void Decoration::Init(int type) {
    decorationType = static_cast<eDecorationType>(type);
    if (!tBDrag) tBDrag = GetComponentInChildren<TBCommon::TBDrag2D>(true);
    // Init may run again for a new type; the flag keeps the handlers from being added twice.
    if (auto* drag = tBDrag.get(); drag && !_subscribed) {
        drag->OnDragStart.Add(engine::Bind(this, &Decoration::OnDragStart));
        drag->OnDragEnd.Add(engine::Bind(this, &Decoration::OnDragEnd));
        _subscribed = true;
    }
    // Home is wherever the dragged part stands now, so Init must run before the piece is moved
    // outside for its entrance.
    _info = {type, (tBDrag ? tBDrag->transform() : transform())->position()};
    for (const auto& shape : decorationShapes)
        if (shape) shape->InitDecoration(type);
}

void Decoration::SetCharacter(int characterId) {
    // The ID is set before the lookup, so matching against cakes works even when the dictionary
    // has no such character and no glyph is loaded.
    charID = characterId;
    const Character* character = nullptr;
    if (!CharacterDictionary::GetCharacter(characterId, character) || !character) return;
    // The glyph's setup runs on the DelayInvoker, not as a coroutine of this piece.
    if (auto* creator = targetCharacter.get())
        DelayInvoker::Instance()->StartCoroutine(creator->Setup(character->VisualAsset, "", false, nullptr));
}

void Decoration::StopDragging() {
    if (auto* drag = tBDrag.get()) drag->ForceStopDragging();
}

void Decoration::OnDestroy() {
    if (auto* drag = tBDrag.get(); drag && _subscribed) {
        drag->OnDragStart.Remove(engine::Bind(this, &Decoration::OnDragStart));
        drag->OnDragEnd.Remove(engine::Bind(this, &Decoration::OnDragEnd));
    }
    _subscribed = false;
    tweenMoveBack.Kill();
}

void Decoration::OnDragStart(TBCommon::TBDrag* /*drag*/) {
    Core::ActivitySoundManager::PlaySound(PickUpSound);
    // A piece caught while flying home must drop that tween, or it would pull against the drag.
    tweenMoveBack.Kill();
}

DecoratedCake* Decoration::CakeAt(const engine::Vector3& world) {
    std::vector<engine::Collider2D*> hits;
    engine::Physics2D::OverlapPointAll({world.x, world.y}, hits, engine::Physics2D::AllLayers);
    // The first hit that belongs to a cake wins; other colliders at the point are passed over.
    for (auto* collider : hits)
        if (auto* cake = collider ? collider->GetComponentInParent<DecoratedCake>() : nullptr) return cake;
    return nullptr;
}

void Decoration::OnDragEnd(TBCommon::TBDrag* drag) {
    engine::Transform* moved = drag ? drag->transform() : transform();
    DecoratedCake* cake = TargetAt(moved->position());
    if (!cake) {
        MoveBack();
        return;
    }
    // Both conditions are needed: a cake that is already full refuses even its own character, and
    // the drop is then treated as a wrong one.
    if (!cake->isFull && cake->charID == charID) {
        Core::ActivitySoundManager::PlaySound(PutDownSound);
        cake->AddDecoration(_info.type);
        moved->gameObject()->SetActive(false);
        LessonActivityLog::Log(LogName(), "the decoration of " + CharacterName(charID) + " is on the " + TargetNoun());
        // A cake earns a right mark only if no wrong drop came before it.
        if (!cake->isMarkedWrong) MarkRight(cake->charID);
        return;
    }
    LessonActivityLog::Log(LogName(), "the decoration of " + CharacterName(charID) + " does not go on the " + TargetNoun() + " of " +
                                          CharacterName(cake->charID));
    // Three wrong drops on one cake add one mark, not three; the flag stays set on the cake,
    // whichever piece was dropped.
    if (!cake->isMarkedWrong) {
        MarkWrong(cake->charID);
        cake->isMarkedWrong = true;
    }
    MoveBack();
}

// The flight takes the same 0.3 s from any distance, and its handle is kept so that a new drag or
// OnDestroy can kill it.
void Decoration::MoveBack() {
    engine::Transform* moved = tBDrag ? tBDrag->transform() : transform();
    tweenMoveBack = tween::Move(moved, _info.orgPos, MoveBackSeconds).SetEase(tween::Ease::Linear);
}

}  // namespace TB::QL::Lesson::Practise
