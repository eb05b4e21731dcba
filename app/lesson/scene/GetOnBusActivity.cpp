/*
 * Moves animals in tapped pairs through a chain of tweens, where each finished walk or jump starts
 * the next step. The activity keeps the first animal of a pair in waitingAnimal, and that
 * reference alone decides whether a tap starts a pair or completes it. It must therefore be
 * cleared before taps come back on. The callbacks hold references and check them, since animals or
 * the activity may go away between steps.
 */
#include "app/lesson/scene/GetOnBusActivity.h"

#include <array>

#include "app/lesson/LessonAnimal.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

LessonAnimal* GetOnBusObject::Animal() {
    // The flag records that the search was made, so an animal without a mascot does not search its
    // children again for every animation.
    if (!_animalLooked) {
        _animalLooked = true;
        animal = gameObject()->GetComponentInChildren<LessonAnimal>(true);
    }
    return animal.get();
}

void GetOnBusObject::PlayChicken(const char* suffix, float scaleFactor) {
    if (!chicken) return;
    engine::Transform* t = chicken->transform();
    // The original scale is read once, before the first change. Reading it on each call would
    // multiply the correction again and again. From 2, walking gives 2.32 and idling returns to 2.
    if (!_scaleTaken) {
        _scaleTaken = true;
        chickenOrigScale = t->localScale().x;
    }
    chicken->Play(chickenName + suffix, true);
    const float scale = chickenOrigScale * scaleFactor;
    t->SetLocalScale({scale, scale, scale});
}

void GetOnBusObject::PlayWalkAnimation() {
    if (LessonAnimal* mascot = Animal()) mascot->PlayAnimation("ToWalk");
    else PlayChicken("_Walk", ScaleCorrection);
}

void GetOnBusObject::PlayStopWalkAnimation() {
    if (LessonAnimal* mascot = Animal()) mascot->PlayAnimation("StopWalk");
    else PlayChicken("_Idle", 1.0f);
}

void GetOnBusObject::PlayJumpAnimation() {
    if (LessonAnimal* mascot = Animal()) mascot->PlayAnimation("Jump");
    else PlayChicken("_Jump", ScaleCorrection);
}

void GetOnBusObject::WalkToPoint(const engine::Vector3& point, std::function<void()> callback) {
    PlayWalkAnimation();
    engine::Transform* t = transform();
    // Distance over speed keeps the pace equal for near and far points: 10 units at speed 5 take
    // 2.
    const float duration = (point - t->position()).magnitude() / MoveSpeed;
    engine::Ref<GetOnBusObject> self(this);
    Utils::TweenerDestroyHelper::Record(gameObject(), tween::Move(t, point, duration), [self, callback = std::move(callback)] {
        if (!self) return;
        // The idle animation comes before the callback, so a jump or walk begun by the callback is
        // not overwritten by it.
        self->PlayStopWalkAnimation();
        if (callback) callback();
    });
}

void GetOnBusObject::JumpToPoint(const engine::Vector3& point, float delay, std::function<void()> callback) {
    engine::Transform* t = transform();
    // The path bends through a point above the halfway mark. A jump from (0, 0) to (4, 0) passes
    // through (2, 2) with a JumpHeight of 2.
    engine::Vector3 middle = (t->position() + point) * 0.5f;
    middle.y += JumpHeight;
    const std::array<engine::Vector3, 2> path = {middle, point};
    engine::Ref<GetOnBusObject> self(this);
    // The jump animation is tied to the tween's start and not to this call, because the tween
    // carries a delay.
    auto jump = tween::Path(t, path, JumpDuration, tween::PathType::CatmullRom).SetDelay(delay).OnStart([self] {
        if (self) self->PlayJumpAnimation();
    });
    Utils::TweenerDestroyHelper::Record(gameObject(), jump, std::move(callback));
}

void GetOnBusObject::OnDestroy() {
    Utils::TweenerDestroyHelper::KillTween(gameObject(), false);
    GeneralTapObject::OnDestroy();
}

void GetOnBusActivity::Initialize() {
    GeneralTapActivity::Initialize();
    if (characterToShow) characterToShow->DoInitialize();
}

// An unset point falls back to the activity's own position, so the sequence can still run.
engine::Vector3 GetOnBusActivity::Point(const engine::Ref<engine::Transform>& point) const {
    return point ? point->position() : transform()->position();
}

void GetOnBusActivity::DoOnCorrectTapSpecialLogic(int index) {
    if (index < 0 || index >= static_cast<int>(tapObjects.size())) return;
    auto* tapped = dynamic_cast<GetOnBusObject*>(tapObjects[static_cast<size_t>(index)].get());
    // Only bus animals can board; anything else counts as a plain correct tap.
    if (!tapped) {
        LessonActivityLog::Log("GetOnBusActivity", tapObjects[static_cast<size_t>(index)]->gameObject()->name() + " is no GetOnBusObject: it cannot board");
        return;
    }
    // The boarded animal's own tap goes off at once, so it cannot be tapped as its own partner.
    tapped->ToggleEnable(false);
    if (!waitingAnimal) {
        waitingAnimal = tapped;
        tapped->WalkToPoint(Point(waitPoint1), {});
        return;
    }
    // The pair is complete, so the whole activity stops taking taps. A third animal would
    // otherwise find the slot still occupied and be taken for a partner.
    DoToggleEnable(false);
    engine::Ref<GetOnBusActivity> self(this);
    engine::Ref<GetOnBusObject> first = waitingAnimal;
    engine::Ref<GetOnBusObject> second(tapped);
    tapped->WalkToPoint(Point(waitPoint2), [self, first, second] {
        if (!self) return;
        GetOnBusActivity* activity = self.get();
        if (activity->characterToShow) activity->characterToShow->StartInteract({});
        const engine::Vector3 jump = activity->Point(activity->jumpPoint);
        const engine::Vector3 out = activity->Point(activity->walkOutPoint);
        if (first) {
            // The first jump starts after 1.0 and lasts 0.5, so it lands at 1.5, just when the
            // second animal's delay ends. Landing, not the walk out, frees the slot and the taps.
            first->JumpToPoint(jump, WaitingJumpDelay, [self, first, out] {
                if (first) first->WalkToPoint(out, {});
                if (!self) return;
                self->waitingAnimal = nullptr;
                if (!self->isFinished) self->DoToggleEnable(true);
            });
        } else {
            // If the first animal is gone there is no landing callback to wait for, so the slot
            // and the taps are freed here.
            activity->waitingAnimal = nullptr;
            if (!activity->isFinished) activity->DoToggleEnable(true);
        }
        if (second) second->JumpToPoint(jump, SecondJumpDelay, [second, out] {
            if (second) second->WalkToPoint(out, {});
        });
    });
}

void GetOnBusActivity::DoFinish() {
    GeneralTapActivity::DoFinish();
    // Read by the landing callbacks, which may run after the finish and must not turn the taps on
    // again.
    isFinished = true;
}

}  // namespace TB::QL::Lesson
