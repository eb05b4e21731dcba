/*
 * Shows a score by growing a bar, moving a star along with it and starting the stars the score has
 * earned. Bar and moving star share one delay and one duration, which keeps them together.
 */
#include "app/lesson/RewardScoreBar.h"

#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson {

// With three stars a share of 0.66 lights the second, which needs 0.657, but not the third, which
// needs 0.99.
bool RewardScoreBar::StarLit(int index, int count, float share) {
    if (count <= 0) return false;
    return share >= static_cast<float>(index + 1) / static_cast<float>(count) - 0.01f;
}

void RewardScoreBar::ShowProgress(float score, std::function<void()> callback) {
    if (visual) visual->SetActive(true);
    const float share = score / 100.0f;
    // A higher score grows longer: 80 takes 0.9 s, so with both delays the callback comes about
    // 1.9 s after the call.
    const float time = share + 0.1f;
    if (progressBar) {
        tween::Kill(progressBar.get());
        progressBar->SetLocalScale({0.0f, 1.0f, 1.0f});
        engine::Ref<RewardScoreBar> self(this);
        tween::Scale(progressBar.get(), engine::Vector3{share, share, share}, time)
            .SetDelay(GrowDelay)
            .OnComplete([self, callback = std::move(callback)] {
                if (!self) return;
                if (callback) DelayInvoker::Invoke(self.get(), CallbackDelay, callback);
            });
    } else if (callback) {
        // With no bar there is no growth to wait for, so the callback runs at once, before the
        // stars start.
        callback();
    }
    if (progressBar && progressBarStar) {
        tween::Kill(progressBarStar.get());
        const engine::Vector3 from = progressBar->position();
        // The star's own place is the mark for a full bar and is read before the star is moved; a
        // share of 0.5 stops it halfway.
        const engine::Vector3 to = progressBarStar->position();
        progressBarStar->SetPosition(from);
        tween::Move(progressBarStar.get(), from + (to - from) * share, time).SetDelay(GrowDelay);
    }
    DoInitialize();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (stars[i] && StarLit(static_cast<int>(i), static_cast<int>(stars.size()), share)) stars[i]->StartInteract({});
    }
}

void RewardScoreBar::OnDestroy() {
    if (progressBar) tween::Kill(progressBar.get());
    if (progressBarStar) tween::Kill(progressBarStar.get());
    tween::Kill(this);
}

}  // namespace TB::QL::Lesson
