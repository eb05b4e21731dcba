#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine::ui {

// One object under a pointer, as a hit test found it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    // The raycaster of the canvas it was found on.
    Ref<GraphicRaycaster> module;
    float distance = 0.0f;  // from the ray's origin
    int index = 0;          // place among the results of its test, topmost 0
    int depth = 0;          // drawing order in its canvas
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;

    bool isValid() const { return gameObject && module; }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine::ui
