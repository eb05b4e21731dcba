#pragma once

#include <vector>

#include "app/utils/EffectPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Practise {

class Bakeware;
class Piping;

// The nozzle of a cake-batter piping: the point that touches bakeware. It pours (sound and
// effect) over bakeware that fills from it. Main thread only.
class PipingCollision : public engine::Behaviour {
public:
    static constexpr const char* PourSound = "QL_SFX_PourFrosting";

    bool isFilling = false;

    Piping* OwnPiping() const;
    void OnZoneEnter(const Bakeware& bakeware);
    void OnZoneStay(const Bakeware& bakeware);
    void OnZoneExit();

    static const std::vector<PipingCollision*>& Active();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Utils::EffectPlayer> _effect;

    ENGINE_FIELDS()
};

}  // namespace TB::QL::Lesson::Practise
