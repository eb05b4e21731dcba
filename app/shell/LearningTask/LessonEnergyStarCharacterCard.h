#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace TB::QL::Utils {
class EffectPlayer;
}

namespace TB::QL::LearningTask {

// One character's card on the energy-star board: grey until its character is learnt, then yellow.
class LessonEnergyStarCharacterCard : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> _characterName;
    engine::Ref<engine::GameObject> _grayBackground;
    engine::Ref<engine::GameObject> _yellowBackground;
    engine::Ref<Utils::EffectPlayer> _effectPlayer;

    std::string CharacterName() const;
    void SetCharacterName(const std::string& text);
    void MarkCharacterDone(bool done);
    bool IsDone() const { return _done; }
    void PlayRewardEffect();

private:
    bool _done = false;
};

}  // namespace TB::QL::LearningTask
