#pragma once

#include <functional>
#include <vector>

#include "TBFramework/common/Input/TBDrag2D.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace engine {
class Collider2D;
}

namespace TB::QL::Lesson {

// One review card that must be dragged onto its own target: dropped inside the target it flies
// in and can never be picked up again; dropped anywhere else it flies back to its fallback
// place (the place it was dealt to). Main thread only.
class DragMatchComponent : public engine::Behaviour {
public:
    using Callback = std::function<void(DragMatchComponent*)>;

    engine::Ref<TBCommon::TBDrag2D> cardToDrag;
    engine::Ref<engine::Collider2D> attachArea;

    // Subscribes to the card's drag, finds its collider and records where it stands.
    void Setup();
    void RecordFallback();
    void SetFallback(const engine::Vector3& position, const engine::Vector3& rotation);
    void ResetCallback();
    // Added to those already set.
    void SetFinishCallback(Callback callback);
    void SetDragStartCallback(Callback callback);
    void CheckAttach();
    void OnAttach();
    void FlyBack();
    void TweenCard(engine::Vector2 position, const engine::Vector3& rotation, std::function<void()> callback, float delay);
    void KillTween();
    // The drag collider on or off: a card without it cannot be picked up.
    void ToggleDrag(bool enable);
    static bool IsTouch(const engine::Collider2D* collider, engine::Vector2 position);

    bool IsAttached() const { return _attached; }
    // The collider a finger picks the card up by; disabled while the card may not be dragged.
    engine::Collider2D* DragCollider() const { return dragCollider.get(); }
    const engine::Vector3& FallbackPos() const { return fallbackPos; }

protected:
    void OnDestroy() override;

private:
    engine::Transform* Card() const;
    void onDragStart(TBCommon::TBDrag* drag);
    void onDragEnd(TBCommon::TBDrag* drag);

    std::vector<Callback> OnFinish;
    std::vector<Callback> OnDragStart;
    engine::Ref<engine::Collider2D> dragCollider;
    tween::Tween flyTweener;
    tween::Tween rotateTween;
    engine::Vector3 fallbackPos;
    engine::Vector3 fallbackRot;
    bool _subscribed = false;
    bool _attached = false;

    ENGINE_FIELDS(cardToDrag, attachArea)
};

}  // namespace TB::QL::Lesson
