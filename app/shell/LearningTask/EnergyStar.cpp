/*
 * Animates the bar's height from its current size, so a new progress starts from wherever the bar
 * stands.
 */
#include "app/shell/LearningTask/EnergyStar.h"

#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "tween/Shortcuts.h"

namespace TB::QL::LearningTask {

void EnergyStar::SetProgress(float ratio, float duration) {
    if (!_progressBar) return;
    engine::RectTransform* bar = _progressBar.get();
    // The width is kept and the ratio is used as given: 0.5 makes the height 0.5 × 160 = 80.
    const engine::Vector2 end(bar->sizeDelta().x, ratio * maxSize);
    auto grow = tween::To([bar] { return bar->sizeDelta(); }, [bar](engine::Vector2 size) { bar->SetSizeDelta(size); },
                          end, duration)
                    .SetTarget(bar);
    Utils::TweenerDestroyHelper::Record(gameObject(), grow);
}

}  // namespace TB::QL::LearningTask
