#pragma once

#include <vector>

#include "app/lesson/practice/PouringNozzle.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson::Practise {

class Cake;
class Piping;

// The nozzle of a jam piping: the point that touches cakes, pouring over a cake that fills from
// it. Main thread only.
class JamPipingCollision : public PouringNozzle {
public:
    Piping* OwnPiping() const;
    void OnZoneEnter(const Cake& cake);
    void OnZoneStay(const Cake& cake);
    using PouringNozzle::OnZoneExit;

    // The enabled nozzles of the scene, in the order they were enabled.
    static const std::vector<JamPipingCollision*>& Active();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_DERIVED_FIELDS(PouringNozzle)
};

}  // namespace TB::QL::Lesson::Practise
