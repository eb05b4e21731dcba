#pragma once

#include "app/activities/InteractBehaviourTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace TB::QL::Core {

// Flashes the radical _blinkCount times (_blinkTime shown, _blinkInterval hidden) and passes
// control on after the last flash, leaving it shown with _keepShown. Without a radical it does
// nothing and passes nothing on.
class RadicalBlinkBehaviour : public InteractBehaviourTrigger {
public:
    engine::Ref<engine::GameObject> _radicalObject;
    int _blinkCount = 3;
    float _blinkTime = 0.2f;
    float _blinkInterval = 0.2f;
    bool _keepShown = true;

protected:
    void DoMyInteractLogic() override;

private:
    engine::Routine Blink();

    ENGINE_DERIVED_FIELDS(InteractBehaviourTrigger, _radicalObject, _blinkCount, _blinkTime, _blinkInterval, _keepShown)
};

}  // namespace TB::QL::Core
