/*
 * Finds the guest under a point, plays its animations and feeds it. Eat returns at once and the
 * meal goes on in tweens: a copy of the piece flies to the mouth, then shrinks, and only then is
 * the guest full and OnFillFull called. The callbacks hold Refs and test them, as the guest or the
 * copy may be gone by then.
 */
#include "app/lesson/practice/Guest.h"

#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/practice/PracticeMarks.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/Instantiate.h"
#include "engine/physics2d/Physics2D.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson::Practise {

void Guest::SetTargetChar(const Character& character) {
    charID = character.ID;
    if (auto* creator = targetCharacter.get())
        DelayInvoker::Instance()->StartCoroutine(creator->Setup(character.VisualAsset, "", false, nullptr));
}

void Guest::Play(const std::string& stateName) {
    if (auto* a = animator.get()) a->Play(stateName);
}

void Guest::OnPieceEnter(bool pieceDragged) {
    const bool eating = animator && animator->GetCurrentStateName(0) == "Eating";
    if (!eating && pieceDragged) Play("Smell");
}

Guest* Guest::GuestAt(const engine::Vector3& world) {
    std::vector<engine::Collider2D*> hits;
    engine::Physics2D::OverlapPointAll({world.x, world.y}, hits, engine::Physics2D::AllLayers);
    // Where guests overlap, the first hit that belongs to one decides.
    for (auto* collider : hits)
        if (auto* guest = collider ? collider->GetComponentInParent<Guest>() : nullptr) return guest;
    return nullptr;
}

void Guest::Eat(const engine::GameObject* pieceObject) {
    if (!pieceObject) return;
    engine::GameObject* copy = engine::Instantiate(pieceObject, transform(), false);
    if (!copy) return;
    copy->SetActive(true);
    Play("Eating");
    Core::ActivitySoundManager::PlaySound(EatSound);
    // Set after parenting, so the flight starts where the piece is.
    copy->transform()->SetPosition(pieceObject->transform()->position());
    const engine::Vector3 to = mouth ? mouth->position() : transform()->position();
    engine::Ref<Guest> self(this);
    tween::Move(copy->transform(), to, 0.2f).SetEase(tween::Ease::OutSine).OnComplete([self] {
        if (self && self->effectPlayer) self->effectPlayer->Play();
    });
    engine::Ref<engine::GameObject> eaten(copy);
    // The delay equals the flight time, so shrinking starts at the mouth; the meal takes 0.2 + 0.5
    // = 0.7 s.
    tween::Scale(copy->transform(), 0.0f, 0.5f).SetDelay(0.2f).OnComplete([self, eaten] {
        if (eaten) engine::Destroy(eaten.get());
        if (!self) return;
        self->AfterEating();
        // Set before OnFillFull, so a listener that checks isFull already counts this guest.
        self->isFull = true;
        LessonActivityLog::Log("Guest", "the guest of " + CharacterName(self->charID) + " has eaten");
        if (self->OnFillFull) self->OnFillFull();
    });
}

}  // namespace TB::QL::Lesson::Practise
