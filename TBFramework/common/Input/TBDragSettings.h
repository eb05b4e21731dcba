#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace TBCommon {

class TBRaycastReceiver;

enum class TBDragModeType { MoveTransform = 0, MovePhysics = 1, RotateTransform = 2, RotatePhysics = 3, Idle = 4 };

// A point in the object's own turned frame that lands on the target instead of its origin.
struct TBDragCustomPivot {
    bool enabled = false;
    engine::Vector3 pivot;
    // For drawing the pivot in development tools.
    float pivotGizmoSize = 0.1f;
    engine::Color pivotGizmoColor = engine::Color::magenta();
};

// How one drag behaves.
struct TBDragSettings {
    TBDragModeType dragModeType = TBDragModeType::MoveTransform;
    // Receivers whose OnTouch start the drag; empty: the receiver on the drag's own object.
    std::vector<engine::Ref<TBRaycastReceiver>> raycastReceivers;
    // Start after the threshold, stop when the last touch lifts.
    bool autoStartStop = true;
    bool keepInitialTouchScreenOffset = false;
    TBDragCustomPivot customPivot;
    bool alignWithSurfaceNormals = false;
    // None: the main camera, filled in on first use.
    engine::Ref<engine::Camera> raycastCamera;
    // Centimetres of finger travel before the drag starts; 0 starts at once.
    float startDistanceThreshold = 0.0f;
    float moveSpeed = 1.0f;
    float rotationSpeed = 0.2f;
    // Limits of a physics body's speed and spin when the drag ends.
    float maxReleaseSpeed = 50.0f;
    float maxReleaseAngularSpeed = 30.0f;
    int maxTouches = 4;
    static constexpr float constSpeedMultiplier = 10.0f;
};

}  // namespace TBCommon
