#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace TB::QL::LearningTask {

// The energy star beside the board's cards: its bar's height shows a progress of up to 160.
class EnergyStar : public engine::Behaviour {
public:
    static constexpr float maxSize = 160.0f;
    engine::Ref<engine::RectTransform> _progressBar;

    // The bar grows or shrinks to ratio × 160 over the duration; the tween dies with the star.
    void SetProgress(float ratio, float duration);
};

}  // namespace TB::QL::LearningTask
