#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/activities/FinishListener.h"
#include "app/activities/InteractBehaviourTrigger.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "app/utils/TransformInfo.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace TB::QL {
class Character;
}

namespace TB::QL::Lesson {

// A drop area of an attach activity: the items that belong here, how many it holds, where they
// fly to, the reactions it plays after each attach (its chained listeners) and on a wrong drop,
// and the character it stands for. Busy from an attach until its reaction has ended; a full area
// switches its colliders off once its last reaction has ended. Main thread only.
class LessonAttachArea : public Core::FinishListener {
public:
    engine::Ref<engine::Collider2D> colliderArea;
    std::vector<engine::Ref<engine::Collider2D>> extraColliderAreas;
    std::vector<engine::Ref<LessonDragItem>> allowedItems;
    int maxItemCount = 1;
    bool disableInteractWhenBusy = false;
    engine::Ref<engine::Transform> attachPoint;
    engine::Ref<engine::Transform> hintVisual;
    engine::Ref<Core::InteractBehaviourTrigger> onWrongBehaviour;
    bool setParent = true;
    engine::Ref<Core::FinishListener> onAttachFinish;
    // Set by content injectors: a character of the dictionary, or none.
    const Character* CurrentCharacter = nullptr;

    std::vector<LessonDragItem*> AllowItems() const;
    int MaxItemCount() const { return maxItemCount; }
    bool IsBusy() const { return disableInteractWhenBusy && busy; }
    bool Busy() const { return busy; }
    void SetBusy(bool value) { busy = value; }
    engine::Collider2D* ColliderArea() const { return colliderArea.get(); }
    int CurrentAttachedItemCount() const { return currentAttachedItemCount; }
    bool HighlightEnabled() const { return highlightEnabled; }

    // Finds its collider when unset, chooses where items go and resets its counts; answers its
    // allowed items.
    std::vector<LessonDragItem*> Setup();
    void SetAllowItems(std::vector<LessonDragItem*> items, int capacity);
    void ToggleEnable(bool on);
    bool ContainItem(const LessonDragItem* item) const;
    bool CanAttach(const LessonDragItem* item) const { return !IsFull() && ContainItem(item); }
    bool IsFull() const { return currentAttachedItemCount >= maxItemCount; }
    bool IsItemInteractFinish() const { return interactFinishedItemCount >= maxItemCount; }
    bool IsOverlap(const engine::Vector3& position) const;
    void AttachItem(LessonDragItem* item, std::function<void()> callback);
    // Takes the allowed items still in `items` (while there is room) and flies them in, one after
    // the other.
    void CollectAllItems(std::vector<LessonDragItem*>& items, std::function<void()> callback);
    void ToggleHighlightMode(bool on) { highlightEnabled = on; }
    void OnItemOnWrongArea();

    void StartInteract(FinishCallback callback) override;
    void DoInitialize() override;
    void ResetListener() override;

    virtual void DoItemDragLogic(LessonDragItem* item, bool startDrag);
    virtual void ToggleBasicHint(bool on);

protected:
    void SendAllInteractFinishCallback() override;
    virtual void DoOnAttachLogic(LessonDragItem* /*item*/) {}
    virtual Utils::TransformInfo GetAttachTransformInfo();

private:
    void MoveItemToAttachArea(LessonDragItem* item, std::function<void()> callback, std::function<void()> areaFinish);
    engine::Routine CollectRemainingItemsFlow(std::vector<engine::Ref<LessonDragItem>> taken, std::function<void()> callback);

    FinishCallback OnFinish;
    engine::Ref<engine::Transform> attachParent;
    int currentAttachedItemCount = 0;
    std::optional<engine::Vector3> visualOriginalScale;
    int interactFinishedItemCount = 0;
    bool highlightEnabled = false;
    bool busy = false;

    ENGINE_DERIVED_FIELDS(Core::FinishListener, colliderArea, extraColliderAreas, allowedItems, maxItemCount,
                          disableInteractWhenBusy, attachPoint, hintVisual, onWrongBehaviour, setParent, onAttachFinish)
};

}  // namespace TB::QL::Lesson
