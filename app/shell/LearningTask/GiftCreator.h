#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace TB::QL::LearningTask::UI {

// The gift that a finished day's box brings out. No flow of the app shows it yet; it is kept
// hidden (scale 0) by Setup.
class GiftCreator : public engine::Behaviour {
public:
    static constexpr float GiftBounceOutDuration = 0.5f;
    static constexpr float ConfettiDelay = 2.0f;

    engine::Ref<engine::Transform> gift;
    engine::Ref<engine::Transform> giftShowPosition;

    void Setup();
};

}  // namespace TB::QL::LearningTask::UI
