/*
 * Moves a mascot between named places and ties those moves to its jump animations. Every move ends
 * in the overload that takes a target point, which first stops the move before it, so a new
 * request replaces the old one. Photo requests arrive as lesson events and reach the mascot only
 * if it is a LessonTobrik.
 */
#include "app/lesson/TobrikHolder.h"

#include "app/lesson/LessonTobrik.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Renderer.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson {

engine::Vector3 TobrikHolder::PositionOf(AnimalPosition position) const {
    for (const auto& entry : positions) {
        // An entry of the right type but without a reference is passed over, so a later entry of
        // that type can still answer.
        if (entry.Type == position && entry.Reference) return entry.Reference->position();
    }
    return transform()->position();
}

void TobrikHolder::ChangeAnimalPosition(AnimalPosition position, bool withTween, tween::Ease ease) {
    ChangeAnimalPosition(PositionOf(position), withTween ? MoveSeconds : 0.0f, ease);
}

void TobrikHolder::ChangeAnimalPosition(const engine::Vector3& target, float duration, tween::Ease ease) {
    KillMove();
    auto* animal = Animal();
    if (!animal) return;
    // Zero, negative and NaN durations all place the animal at once.
    if (!(duration > 0.0f)) {
        animal->transform()->SetPosition(target);
        return;
    }
    // Also ends tweens on this transform that were not started here, so two cannot steer it
    // together.
    tween::Kill(animal->transform());
    _moveTween = tween::Move(animal->transform(), target, duration).SetEase(ease);
}

void TobrikHolder::PlayAnimalAnimation(const std::string& animation) {
    LessonAnimalHolder::PlayAnimalAnimation(animation);
    auto* animal = Animal();
    if (!animal) return;
    if (animation == "JumpIn") {
        // The instant move to Hide sets the starting point for the tween to Normal, so the order
        // matters.
        ChangeAnimalPosition(AnimalPosition::Hide, false, tween::Ease::OutBack);
        ChangeAnimalPosition(AnimalPosition::Normal, true, tween::Ease::OutBack);
    } else if (animation == "JumpOut") {
        const auto from = animal->transform()->position();
        // The drop is measured from where the animal stands: from y 3 it ends at y -5.
        ChangeAnimalPosition(from - engine::Vector3{0.0f, JumpOutDrop, 0.0f}, MoveSeconds, tween::Ease::InBack);
    } else if (animation == "HighFive") {
        ChangeAnimalPosition(AnimalPosition::HighFive, true, tween::Ease::OutBack);
    }
}

void TobrikHolder::TakePhoto(const std::string& photoName) {
    if (_tobrik) _tobrik->TakePhoto(photoName);
}

void TobrikHolder::OnStart(const std::string& eventName, const std::string& eventParam) {
    LessonAnimalHolder::OnStart(eventName, eventParam);
    if (eventName == "TakePhoto") TakePhoto(eventParam);
}

void TobrikHolder::DoTobrikLoadedLogic() {
    auto* animal = Animal();
    if (!animal) return;
    const int layer = gameObject()->layer();
    animal->gameObject()->SetLayer(layer);
    for (auto* renderer : animal->GetComponentsInChildren<engine::Renderer>(true)) renderer->gameObject()->SetLayer(layer);
    // Null for a mascot of another type, and TakePhoto then does nothing.
    _tobrik = dynamic_cast<LessonTobrik*>(animal);
}

void TobrikHolder::KillMove() {
    if (_moveTween) _moveTween->Kill();
    _moveTween.reset();
}

void TobrikHolder::OnDestroy() { KillMove(); }

}  // namespace TB::QL::Lesson
