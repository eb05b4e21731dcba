/*
 * Pours grains from one box through another to listed places. A coroutine decides how many grains
 * are due each frame, and each grain then runs two tween steps, changing its parent before each so
 * that the targets are local to the right object.
 */
#include "app/lesson/RiceFall.h"

#include <algorithm>
#include <cmath>

#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

namespace {

// The point is in the box's own space: offset 1 and size 4 give a range from -1 to 3.
engine::Vector3 RandomPointIn(const engine::BoxCollider2D& box) {
    const engine::Vector2 offset = box.offset();
    const engine::Vector2 size = box.size();
    return {engine::Random::Range(offset.x - size.x / 2, offset.x + size.x / 2),
            engine::Random::Range(offset.y - size.y / 2, offset.y + size.y / 2), 0.0f};
}

}  // namespace

// A new call stops the running pour and counts from the first place again; grains already made
// stay.
void RiceFall::PourRice() {
    if (_pouring) StopCoroutine(_pouring);
    _started = 0;
    _pouring = StartCoroutine(PourRoutine());
}

engine::Routine RiceFall::PourRoutine() {
    const int count = static_cast<int>(RicePosList.size());
    if (count == 0) co_return;
    const float gap = pourRiceTime / static_cast<float>(count);
    float elapsed = 0.0f;
    while (elapsed < pourRiceTime) {
        elapsed += engine::Time::deltaTime();
        // Ten grains in 1 s have a gap of 0.1, so at 0.25 s two are due. A slow frame starts
        // several at once, and the cap keeps the index inside RicePosList.
        const int due = gap > 0 ? std::min(count, static_cast<int>(std::floor(elapsed / gap))) : count;
        while (_started < due) FallGrain(_started++);
        co_await engine::NextFrame();
    }
    // The pour's end can fall a rounding short of the last gap: no grain is left behind.
    while (_started < count) FallGrain(_started++);
}

void RiceFall::FallGrain(int index) {
    if (!ricePrefab || !StartPoint || !FallPoint) return;
    engine::GameObject* grain = engine::Instantiate(ricePrefab.get(), StartPoint->transform(), false);
    if (!grain) return;
    grain->SetActive(true);
    engine::Transform* t = grain->transform();
    t->SetLocalPosition(RandomPointIn(*StartPoint));
    t->SetLocalEulerAngles({0.0f, 0.0f, engine::Random::Range(0.0f, 360.0f)});
    // The world place is kept while the parent changes, so the grain does not jump and the next
    // move can aim at a point in the fall box's space.
    t->SetParent(FallPoint->transform(), true);
    const engine::Vector3 place = RicePosList[static_cast<std::size_t>(index)];
    engine::Ref<engine::Transform> grainRef(t);
    engine::Ref<RiceFall> self(this);
    auto settle = [self, grainRef, place] {
        // The pourer or the grain may be gone by the time the fall ends.
        if (!self || !grainRef) return;
        grainRef->SetParent(self->transform(), true);
        Utils::TweenerDestroyHelper::Record(
            self->gameObject(), tween::LocalMove(grainRef.get(), {place.x, place.y, 0.0f}, StepTime).SetEase(tween::Ease::OutSine));
        Utils::TweenerDestroyHelper::Record(
            self->gameObject(), tween::LocalRotate(grainRef.get(), {0.0f, 0.0f, place.z}, StepTime).SetEase(tween::Ease::OutSine));
    };
    Utils::TweenerDestroyHelper::Record(gameObject(), tween::LocalMove(t, RandomPointIn(*FallPoint), StepTime).SetEase(tween::Ease::OutSine),
                                        settle);
}

}  // namespace TB::QL::Lesson
