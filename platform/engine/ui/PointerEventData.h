#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class EventSystem;

// What every UI event carries: the event system that sent it, and whether a handler used it.
struct BaseEventData {
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem = nullptr;
    bool used = false;

    void Use() { used = true; }
    void Reset() { used = false; }
    // The event system's selected object, or none.
    GameObject* selectedObject() const;
};

// One pointer (a finger) as the event system tracks it from press to release. Positions are
// screen pixels from the bottom-left corner.
struct PointerEventData : BaseEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    using BaseEventData::BaseEventData;

    int pointerId = 0;
    Vector2 position;
    Vector2 delta;           // since the frame before
    Vector2 pressPosition;
    float clickTime = 0.0f;  // unscaled time of the last press
    int clickCount = 0;      // presses on the same object less than 0.3 s apart
    Vector2 scrollDelta;
    // A drag starts only once the pointer has moved the event system's threshold from the press.
    bool useDragThreshold = true;
    bool dragging = false;
    // Released over the object it pressed, it is clicked; dragging away ends this.
    bool eligibleForClick = false;
    InputButton button = InputButton::Left;

    Ref<GameObject> pointerEnter;     // what it is over now (the raycast's object)
    Ref<GameObject> pointerPress;     // the press handler it went down on
    Ref<GameObject> rawPointerPress;  // the object it went down on, handler or not
    Ref<GameObject> lastPress;        // the press handler of the press before
    Ref<GameObject> pointerDrag;      // the drag handler above where it went down
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The objects it entered, from the one under it up.
    std::vector<Ref<GameObject>> hovered;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    // The cameras the current and the press raycasts saw the pointer through (none: screen space).
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
};

}  // namespace engine::ui
