#pragma once

#include <functional>
#include <vector>

#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/activities/FinishListener.h"
#include "app/activities/InteractBehaviourTrigger.h"
#include "app/lesson/activities/SVGDragHinter.h"
#include "app/utils/IRestPose.h"
#include "app/utils/TransformInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class SortingGroup;
}

namespace TB::QL::Lesson {

class LessonAttachArea;

// A draggable item of an attach activity, around the drag component below it: it remembers its
// home, flies home, into an area or falls away, plays its sounds and reactions, and tells its
// activity when a drag starts and when it is dropped (OnDragEvent). Main thread only.
class LessonDragItem : public engine::Behaviour, public Utils::IRestPose {
public:
    using DragHandler = engine::Delegate<void(LessonDragItem*, bool)>;
    using ItemCallback = std::function<void(LessonDragItem*)>;

    engine::Event<LessonDragItem*, bool> OnDragEvent;
    bool scaleUp = true;
    int sortingGroupOrderOffset = 0;
    bool showVisualHint = true;
    std::vector<engine::Ref<Core::FinishListener>> finishListeners;
    engine::Ref<Core::InteractBehaviourTrigger> onDragBehaviour;
    engine::Ref<Core::InteractBehaviourTrigger> onCorrectBehaviour;
    engine::Ref<Core::InteractBehaviourTrigger> onWrongBehaviour;
    engine::Ref<Core::InteractBehaviourTrigger> onReleaseBehavior;
    engine::Ref<Core::InteractBehaviourTrigger> onFullBehaviour;

    int WrongCount() const { return _wrongCount; }
    void SetWrongCount(int value) { _wrongCount = value; }
    // The drag component: the first below the item (inactive ones included), kept once found.
    TBCommon::TBDrag2D* drag();
    bool InHint() const { return inHint; }
    // The pulsing highlight, made by the first UI hint; none before.
    Quillora::Common::SVGDragHinter* DragHinter() const { return _dragHinter.get(); }

    virtual void Setup(DragHandler handler);
    virtual void ForceStopDragging();
    virtual void MoveBack(ItemCallback callback);
    virtual void OnItemAttach(LessonAttachArea* area, std::function<void()> callback);
    virtual void OnItemFlyBack();

    // Takes the drag object's local position, rotation and scale now as its home.
    void ResetOriginPos() override;
    void MoveTo(const Utils::TransformInfo& target, std::function<void()> callback);
    void Drop(std::function<void()> callback);
    void ToggleDrag(bool on);
    void Fall(std::function<void()> callback);
    void OnItemOnWrongArea(std::function<void()> callback);
    void OnItemOnFullArea();
    void OnItemRelease();
    void ToggleHint(bool on);
    void ToggleUIHint(bool on);
    void ShowInteractHint(float delay);
    void ToggleHighlight(bool /*on*/) {}

    const engine::Vector3& originLocalPosition() const { return originalLocalPosition.Position; }
    const engine::Vector3& originLocalScale() const { return originalLocalPosition.Scale; }
    engine::Quaternion originLocalRotation() const;

protected:
    virtual void Drag_OnDragStart(TBCommon::TBDrag* drag);
    virtual void Drag_OnDragEnd(TBCommon::TBDrag* drag);
    void OnDestroy() override;

private:
    engine::Transform* DragTransform();
    void RestoreSortingOrder();
    void KillMoves();

    int _wrongCount = 0;
    engine::Ref<TBCommon::TBDrag2D> _drag;
    bool _dragLookedUp = false;
    bool _dragSubscribed = false;
    Utils::TransformInfo originalLocalPosition;
    engine::Ref<engine::SortingGroup> mySortingGroup;
    int originalSortingOrder = 0;
    engine::Ref<engine::Transform> hintVisual;
    engine::Vector3 hintVisualOriginalScale = engine::Vector3::one();
    bool inHint = false;
    engine::Ref<Quillora::Common::SVGDragHinter> _dragHinter;

    ENGINE_FIELDS(scaleUp, sortingGroupOrderOffset, showVisualHint, finishListeners, onDragBehaviour, onCorrectBehaviour,
                  onWrongBehaviour, onReleaseBehavior, onFullBehaviour)
};

}  // namespace TB::QL::Lesson
