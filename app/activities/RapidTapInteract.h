#pragma once

#include <vector>

#include "app/activities/TapInteract.h"
#include "app/activities/TapInteractListener.h"

namespace TB::QL::Core {

// A chain started by rapid tapping: each tap starts the rapid-tap listeners and adds `tapStep` to
// a meter that loses `valueDecress` a second of game time; the chain starts when the meter, after
// a frame's loss, reaches 1. The listeners follow the meter once a frame while it is above zero.
// With the defaults four taps never fill it while game time runs; five within 0.5 s do.
class RapidTapInteract : public TapInteract {
public:
    float tapStep = 0.25f;
    float valueDecress = 0.5f;
    std::vector<engine::Ref<TapInteractListener>> rapidTapListeners;

    float CurrentValue() const { return currentValue; }

protected:
    void DoOnTapSpecialLogic() override;
    void Update() override;

    float currentValue = 0.0f;

private:
    ENGINE_DERIVED_FIELDS(TapInteract, tapStep, valueDecress, rapidTapListeners)
};

}  // namespace TB::QL::Core
