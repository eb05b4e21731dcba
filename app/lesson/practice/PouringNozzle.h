#pragma once

#include "app/utils/EffectPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Practise {

class Piping;

// The nozzle of a piping that fills its targets: it pours (its effect and the pouring sound)
// from the moment it enters a target that fills from it, and stops, sound included, when that
// target is full, when it leaves or when it is switched off. Its targets tell it when it enters,
// stays over and leaves them. Main thread only.
class PouringNozzle : public engine::Behaviour {
public:
    static constexpr const char* PourSound = "QL_SFX_PourFrosting";

    bool isFilling = false;

    // A nozzle whose piping is not being dragged pours nothing.
    void OnZoneEnter(const Piping* piping, bool targetFilling, bool targetFull);
    void OnZoneStay(bool targetFull);
    void OnZoneExit();

protected:
    void Awake() override;
    void OnDisable() override;
    void StopPouring();

private:
    engine::Ref<Utils::EffectPlayer> _effect;

    ENGINE_FIELDS()
};

}  // namespace TB::QL::Lesson::Practise
