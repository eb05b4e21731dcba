/*
 * Turns the envelope's lip up or down by scaling two pieces in y, one folded flat while the other
 * stands full. SetLip jumps to a state; PlayLib animates into it, folding the old piece before
 * unfolding the new one.
 */
#include "app/lesson/activities/DragMatchEnvelope.h"

#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

namespace {
void SetScaleY(engine::Transform* t, float y) {
    if (!t) return;
    engine::Vector3 s = t->localScale();
    s.y = y;
    t->SetLocalScale(s);
}
}  // namespace

void DragMatchEnvelope::SetLip(bool up) {
    SetScaleY(upLip.get(), up ? 1.0f : 0.0f);
    SetScaleY(downLip.get(), up ? 0.0f : 1.0f);
}

void DragMatchEnvelope::PlayLib(bool up, std::function<void()> done) {
    // Starts from the opposite state, whatever was shown before: for up, downLip goes from 1 to 0,
    // then upLip from 0 to 1, in twice FoldTime.
    SetLip(!up);
    engine::Ref<engine::Transform> first = up ? downLip : upLip;
    engine::Ref<engine::Transform> second = up ? upLip : downLip;
    engine::Ref<DragMatchEnvelope> self(this);
    auto unfold = [self, second, done = std::move(done)] {
        if (!self) return;
        if (!second) {
            if (done) done();
            return;
        }
        Utils::TweenerDestroyHelper::Record(self->gameObject(), tween::ScaleY(second.get(), 1.0f, FoldTime), done);
    };
    // A missing piece skips its half of the animation, so `done` still runs.
    if (!first) {
        unfold();
        return;
    }
    Utils::TweenerDestroyHelper::Record(gameObject(), tween::ScaleY(first.get(), 0.0f, FoldTime), std::move(unfold));
}

void DragMatchEnvelope::test() {
    PlayLib(engine::Random::Range(0, 2) == 0, [] { engine::Debug::Log("lip done"); });
}

}  // namespace TB::QL::Lesson
