/*
 * Replaces the closing step of a stroke writing with a staggered flight of grains, and passes
 * control on from the completion callback of the last grain's tween.
 */
#include "app/lesson/activities/CollectRiceWriting.h"

#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson {

// Four grains give 0, 0.05, 0.1 and 0.2 s: the last skips one interval, so it lands apart from the
// rest.
std::vector<float> CollectRiceWriting::GrainDelays(int count) {
    std::vector<float> delays;
    for (int i = 0; i < count; ++i)
        delays.push_back(static_cast<float>(i + 1 < count ? i : count) * GrainInterval);
    return delays;
}

void CollectRiceWriting::DoFinishSpecialLogic(std::function<void()> continuation) {
    const engine::Vector3 target = flyTarget ? flyTarget->position() : transform()->position();
    const auto delays = GrainDelays(static_cast<int>(rices.size()));
    // Without grains there is nothing to wait for.
    if (rices.empty() || !rices.back()) {
        if (continuation) continuation();
        return;
    }
    for (std::size_t i = 0; i < rices.size(); ++i) {
        // Gaps are skipped; the last grain, which carries the continuation, was checked above.
        if (!rices[i]) continue;
        auto move = tween::Move(rices[i].get(), target, FlyDuration).SetDelay(delays[i]);
        if (i + 1 == rices.size()) move.OnComplete([continuation] {
            if (continuation) continuation();
        });
    }
}

void CollectRiceWriting::OnDestroy() {
    for (const auto& grain : rices)
        if (grain) tween::Kill(grain.get());
    WriteCharacterLesson::OnDestroy();
}

}  // namespace TB::QL::Lesson
