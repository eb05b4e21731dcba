#pragma once

#include "engine/math/Color.h"

namespace TB::Painting {

// Marker of everything a painting may be handed as a statistic.
class IStatistic {
public:
    virtual ~IStatistic() = default;
};

// Sees every pixel a draw-over, cut-out or restore application changes.
class IModifyTextureStatistic : public IStatistic {
public:
    virtual void RecordPixel(engine::Color32 currentPixelBeforeModification, engine::Color32 stampPixel, int posX,
                             int posY) = 0;
    virtual void UpdatePixel(engine::Color32 newPixel) = 0;
    virtual void StartDrawCall() = 0;
    virtual void FinishDrawCall() = 0;
};

}  // namespace TB::Painting
