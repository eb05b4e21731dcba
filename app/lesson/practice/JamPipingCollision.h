#pragma once

#include <vector>

#include "app/utils/EffectPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Practise {

class Cake;
class Piping;

// The nozzle of a jam piping: the point that touches cakes. It pours (effect and sound) while it
// is over a cake that fills from it. The cakes tell it when it enters, stays over and leaves
// them. Main thread only.
class JamPipingCollision : public engine::Behaviour {
public:
    static constexpr const char* PourSound = "QL_SFX_PourFrosting";

    bool isFilling = false;

    Piping* OwnPiping() const;
    void OnZoneEnter(const Cake& cake);
    void OnZoneStay(const Cake& cake);
    void OnZoneExit();

    // The enabled nozzles of the scene, in the order they were enabled.
    static const std::vector<JamPipingCollision*>& Active();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopPouring();

    engine::Ref<Utils::EffectPlayer> _effect;

    ENGINE_FIELDS()
};

}  // namespace TB::QL::Lesson::Practise
