#pragma once

#include <vector>

#include "app/utils/EffectPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Practise {

class CandyPiping;
class CandyPot;

// The nozzle of a candy piping: the point that touches candy pots. It pours (effect and sound)
// while it is over a pot that fills from it, and stops, sound included, the moment that pot is
// full or it leaves. The pots tell it when it enters, stays over and leaves them. Main thread only.
class CandyPipingCollision : public engine::Behaviour {
public:
    static constexpr const char* PourSound = "QL_SFX_PourFrosting";

    bool isFilling = false;

    CandyPiping* OwnPiping() const;
    void OnZoneEnter(const CandyPot& pot);
    void OnZoneStay(const CandyPot& pot);
    void OnZoneExit();

    static const std::vector<CandyPipingCollision*>& Active();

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
