#pragma once

#include <climits>
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace TBCommon {

class TBRaycastReceiver;

// One finger as play code sees it. TBInput keeps a pool of these and hands the same record to
// every listener from a touch's down to its up; after the up it is reset and may serve another
// finger, so listeners compare records only while they hold a touch. Main thread only.
class TBTouch {
public:
    // The id of a record that serves no finger.
    static constexpr int FreeRecordId = INT_MIN;

    int fingerId = FreeRecordId;
    engine::TouchPhase touchPhase = engine::TouchPhase::Began;
    engine::Vector2 touchPosition;
    engine::Vector2 deltaPosition;
    float deltaTime = 0.0f;
    bool isFake = false;
    bool isOverUI = false;
    // The receiver that got OnTouch as this touch began (set by the raycaster).
    engine::Ref<TBRaycastReceiver> raycastReceiver;
    engine::Vector2 startPosition;

    TBTouch() = default;
    TBTouch(int fingerId, engine::TouchPhase touchPhase, engine::Vector2 touchPosition, engine::Vector2 deltaPosition,
            float deltaTime, bool isOverUI, bool isFake);

    TBTouch* Init(int fingerId, engine::TouchPhase touchPhase, engine::Vector2 touchPosition,
                  engine::Vector2 deltaPosition, float deltaTime, bool isOverUI, bool isFake);
    void Reset();
    std::string ToString() const;
};

}  // namespace TBCommon
