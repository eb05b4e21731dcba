#pragma once

#include <optional>

#include "TBFramework/common/Input/TBRaycastHit.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Collider;
class Collider2D;
}  // namespace engine

namespace TBCommon {
class TBRaycastReceiver;
class TBTouch;
}  // namespace TBCommon

namespace TB::QL::Core {

// One tap; FingerID is -1 for a tap that did not come from a finger.
struct TapInfo {
    int FingerID = -1;
};

// Turns a touch and release of one finger on its raycast receiver (on its object or below it)
// into OnTap. A release is a tap when it lies less than checkTapDistance world units from where
// the finger went down and comes less than checkTapTime seconds (scaled by the time scale, so
// that the real duration is bounded) after it. While one finger is tracked, other fingers are
// ignored. Main thread only.
class TapChecker : public engine::Behaviour {
public:
    bool setupOnStart = true;
    float checkTapDistance = 0.3f;
    float checkTapTime = 0.3f;

    engine::Event<const TapInfo&> OnTap;

    // Finds the receiver and subscribes to it; later calls do nothing. Without a receiver it
    // logs and never raises a tap.
    void Setup();
    // Switches the colliders that deliver its touches; the flag itself gates nothing.
    void ToggleEnable(bool enable);
    bool IsEnable() const { return _isEnable; }

    float CheckTapDistance() const { return checkTapDistance; }
    engine::Collider* Collider() const;
    engine::Collider2D* Collider2D() const;
    // The 2D collider when there is one, else the 3D one.
    engine::Behaviour* GetCollider() const;
    // The checker's world position in the x-y plane.
    engine::Vector2 GetPosition() const;
    // Raises OnTap as the tracked finger would (FingerID -1 when none has been tracked).
    void OnTouch();

protected:
    // Puts the checker on the layer its touches are cast against.
    virtual void SetLayer();

    void Awake() override;
    void OnDestroy() override;

private:
    void HandleReceiverTouch(TBCommon::TBRaycastHit hit);
    void HandleReceiverRelease(TBCommon::TBRaycastHit hit);
    void HandleTouchUp(TBCommon::TBTouch* touch);
    void RaiseTap(int fingerID);

    bool initialized = false;
    engine::Ref<TBCommon::TBRaycastReceiver> receiver;
    std::optional<int> fingerId;
    engine::Vector2 startPosition;
    float startTouchTime = 0.0f;
    bool released = false;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Collider2D> collider2D;
    bool _isEnable = true;

    ENGINE_FIELDS(setupOnStart, checkTapDistance, checkTapTime)
};

}  // namespace TB::QL::Core
