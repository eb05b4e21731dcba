#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace TBCommon {

class TBRaycastReceiver;
class TBTouch;

enum class TBRaycastMode { Raycast2D = 20, Raycast2DSorted = 21, Raycast3D = 30 };

// What a receiver hears: the touch, where its ray met the collider (z = 0 for 2D casts), the
// camera it was seen through and the receiver. Passed by copy.
struct TBRaycastHit {
    TBTouch* touch = nullptr;
    engine::Vector3 worldPosition;
    engine::Camera* camera = nullptr;
    TBRaycastReceiver* raycastReceiver = nullptr;
};

}  // namespace TBCommon
