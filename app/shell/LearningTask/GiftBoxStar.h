#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace TB::QL::Utils {
class EffectPlayer;
}

namespace TB::QL::LearningTask::UI {

// One star slot of the gift box: shows the filled star once its task is done.
class GiftBoxStar : public engine::Behaviour {
public:
    static constexpr float FillDuration = 1.5f;

    engine::Ref<engine::GameObject> star;
    engine::Ref<Utils::EffectPlayer> effect;

    // Rotates the slot to -degree about z and multiplies its scale by `scale`.
    void Setup(bool hasStar, float degree, float scale);
    engine::Transform* GetPositionReference() const;
    // Plays the fill effect, shows the filled star, calls back 1.5 s later.
    void PlayEffect(std::function<void()> callback);
    bool HasStar() const;
};

}  // namespace TB::QL::LearningTask::UI
