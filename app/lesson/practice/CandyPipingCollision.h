#pragma once

#include <vector>

#include "app/lesson/practice/PouringNozzle.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson::Practise {

class CandyPiping;
class CandyPot;

// The nozzle of a candy piping: the point that touches candy pots, pouring over a pot that fills
// from it and stopping, sound included, the moment that pot is full. Main thread only.
class CandyPipingCollision : public PouringNozzle {
public:
    CandyPiping* OwnPiping() const;
    void OnZoneEnter(const CandyPot& pot);
    void OnZoneStay(const CandyPot& pot);
    using PouringNozzle::OnZoneExit;

    static const std::vector<CandyPipingCollision*>& Active();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_DERIVED_FIELDS(PouringNozzle)
};

}  // namespace TB::QL::Lesson::Practise
