#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace engine {
class Transform;
}
namespace TB::QL::Utils {
class EffectPlayer;
}

namespace TB::QL::LearningTask {

class LessonEnergyStarCharacterCard;

// One crystal of the energy-star board: it pops up, floats for a second, then flies onto its
// card, makes the card shine and goes. Its tweens die with it.
class CrystalController : public engine::Behaviour {
public:
    static constexpr const char* _flySfx = "QL_SFX_GemFly";
    static constexpr const char* _shineSfx = "QL_SFX_GemShine";
    static constexpr float StayDuration = 1.0f;

    // Raised when the crystal has reached its card; the handlers are those subscribed when the
    // flight towards the card begins.
    engine::Event<> AfterGetCrystalEvent;
    engine::Ref<engine::Transform> _crystalImage;
    float _moveDuration = 0.5f;
    float _stayFactor = 1.0f;  // kept from the template; the stay is fixed
    engine::Ref<Utils::EffectPlayer> _taskStarAppear;

    void PlayGetCrystalPerformance(LessonEnergyStarCharacterCard* card);
    void ShowCrystal(std::function<void()> callback);
    void Stay(std::function<void()> callback);
    void MoveToTarget(LessonEnergyStarCharacterCard* card, std::function<void()> callback);

protected:
    void OnDestroy() override;

private:
    void Record(const tween::Tween& tween) { _tweeners.push_back(tween); }
    std::vector<tween::Tween> _tweeners;
    tween::Tween _float;
};

}  // namespace TB::QL::LearningTask
