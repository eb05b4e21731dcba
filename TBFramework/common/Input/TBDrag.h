#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "TBFramework/common/Input/TBDragSettings.h"
#include "TBFramework/common/Input/TBRaycastHit.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace TBCommon {

class TBDragAreaController;
class TBDragManager;
class TBDragMode;
class TBTouch;

// Dragging an object with a finger. The touches that land on its receivers become the drag's
// (at most maxTouches, the latest steers); once the finger has travelled the start threshold
// (centimetres of screen) the drag starts, and every frame a ray through the steering finger
// into the drag area gives a target that the drag mode moves or turns the object towards. When
// the last touch lifts the drag ends. Settings are given at construction (AddComponent<TBDrag2D>(
// settings)); the receivers must be on their objects by then. The drag manager drives every drag
// that holds touches. Main thread only.
class TBDrag : public engine::Behaviour {
public:
    enum class DragState { Idle = 0, Dragging = 1 };
    using DragHandler = engine::Delegate<void(TBDrag*)>;

    explicit TBDrag(TBDragSettings settings = {});
    ~TBDrag() override;

    // Raised as a drag of the object begins, every update while it moves, and as it ends.
    engine::Event<TBDrag*> OnDragStart;
    engine::Event<TBDrag*> OnDragging;
    engine::Event<TBDrag*> OnDragEnd;

    DragState State() const { return dragState; }
    TBDragSettings& Settings() { return *settings; }
    const TBDragSettings& Settings() const { return *settings; }
    engine::Transform* MyTransform() const { return myTransform; }
    TBDragMode* dragModeObject() const { return dragMode.get(); }
    const std::vector<TBTouch*>& Touches() const { return touches; }
    std::optional<engine::Vector3> TargetPosition() const { return targetPosition; }
    float TotalDistance() const { return totalDistance; }

    virtual TBDragAreaController* DragAreaController() = 0;
    virtual void SetMode(TBDragModeType type) = 0;
    virtual bool HasRigidbody() = 0;

    void Inititalise();
    void ApplySettings();
    void SetVariables();
    void HandleOnTouch(TBRaycastHit hit);
    void ForceStartDragging(TBRaycastHit hit);
    void HandleOnTouchUp(TBTouch* touch);
    void ForceStopDragging();
    void StartDragging();
    void StopDragging();
    void DragStartCheck();
    void TBUpdate();
    void TBFixedUpdate();
    void UpdateTargetPosition();
    engine::Camera* settingRaycastCamera();
    void TriggerEvent(const engine::Event<TBDrag*>& event);
    bool DidDragModeChanged() const;
    bool HasPlane();
    void InstantiateDragPlane();
    void RemoveAllListeners();
    // Checks the settings after they were edited: a physics mode needs a body.
    void OnValidate();

protected:
    void Awake() override;
    void OnDestroy() override;
    // The mode objects of SetMode: a physics mode needs the body of the drag's kind (else the
    // mode stays); a value outside the enumeration gives `fallback`.
    void SetModeWith(TBDragModeType type, TBDragModeType fallback);
    void ChangeMode(std::unique_ptr<TBDragMode> mode);
    virtual const char* RigidbodyName() const = 0;

    DragState dragState = DragState::Idle;
    std::unique_ptr<TBDragMode> dragMode;
    std::unique_ptr<TBDragSettings> settings;
    std::vector<TBTouch*> touches;
    engine::Transform* myTransform = nullptr;
    engine::Vector2 initialOffset;
    float totalDistance = 0.0f;
    std::optional<engine::Vector3> targetNormal;
    std::optional<engine::Vector3> targetPosition;
    TBDragManager* tbDragManager = nullptr;
    bool isTBUpdateRegistered = false;
    engine::Ray ray;

private:
    engine::Delegate<void(TBRaycastHit)> _onTouch;
    engine::Delegate<void(TBTouch*)> _onTouchUp;
    std::vector<engine::Ref<TBRaycastReceiver>> _subscribed;
    bool _initialised = false;
};

}  // namespace TBCommon
