#pragma once

#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

// A shower of candies falling across the screen from the splasher's height: each candy a picture
// of the list, at a random x, scale, fall time and spin. Main thread only.
class CandySplasher : public engine::Behaviour {
public:
    float SplashInterval = 0.3f;
    int ObjectNum = 20;
    engine::Vector2 ScaleMinMax{0.8f, 3.0f};
    engine::Vector2 MoveTimeMinMax{1.0f, 3.0f};
    engine::Vector2 RotateMinMax{180.0f, 1080.0f};
    bool PositiveCorrelationScale2MoveTime = false;
    bool PositiveCorrelationScale2Rotate = false;
    std::vector<engine::AssetRef> CandyAssetList;
    bool randomSelect = true;

    bool IsRunning() const { return _isRunning; }
    // Starts a splash and answers how long it lasts: the longest fall after the last candy.
    float DoSplashTime();
    engine::Routine PlaySplashAnimation();

private:
    const engine::AssetRef* PickPicture();

    int _assetIndex = 0;
    engine::Vector2 _screenSize;
    bool _isRunning = false;

    ENGINE_FIELDS(SplashInterval, ObjectNum, ScaleMinMax, MoveTimeMinMax, RotateMinMax, PositiveCorrelationScale2MoveTime,
                  PositiveCorrelationScale2Rotate, CandyAssetList, randomSelect)
};
