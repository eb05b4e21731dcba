#pragma once

#include <string>
#include <vector>

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/data/Character.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "tween/Ease.h"

namespace TB::QL::Lesson::Modularized {

// The chest scene's flight: a card per chapter character flies from its anchor into the chest,
// one every `_flyInterval`, with a repeating sound that stops `_SFXEndPrevious` before the last
// card arrives; the interaction finishes when the last card has arrived.
class ComprehensiveChestBehaviour : public Core::InteractBehaviourTrigger {
public:
    std::vector<engine::Transform*> _cardAnchors;
    engine::Transform* _flyTarget = nullptr;
    engine::GameObject* _cardPrefab = nullptr;
    float _flyTime = 1.0f;
    float _flyInterval = 0.2f;
    engine::Vector3 _endScale = {0.2f, 0.2f, 1.0f};
    tween::Ease _easeType = tween::Ease::InOutQuad;
    std::vector<int> _flyOrders;
    std::string _SFX;
    float _SFXInterval = 0.3f;
    float _SFXStartDelay = 0.0f;
    float _SFXEndPrevious = 0.0f;

    void Setup(std::vector<const Character*> characters) { _characterList = std::move(characters); }
    const std::vector<const Character*>& Characters() const { return _characterList; }
    bool PlayingSFX() const { return _playSFX; }
    // When the repeating sound stops after the flight starts: never before the start.
    float SoundStopDelay() const;

protected:
    void DoMyInteractLogic() override;

private:
    engine::Routine CardRoutine();
    engine::Routine SoundRoutine();
    engine::Routine SoundStopRoutine(float wait);

    std::vector<const Character*> _characterList;
    bool _playSFX = false;

    ENGINE_DERIVED_FIELDS(InteractBehaviourTrigger, _cardAnchors, _flyTarget, _cardPrefab, _flyTime, _flyInterval, _endScale, _easeType,
                          _flyOrders, _SFX, _SFXInterval, _SFXStartDelay, _SFXEndPrevious)
};

}  // namespace TB::QL::Lesson::Modularized
