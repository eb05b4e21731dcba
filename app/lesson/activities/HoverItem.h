#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/activities/FinishListener.h"
#include "app/lesson/activities/DragEventType.h"
#include "app/utils/TransformInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/text/EnumNames.h"

namespace engine {
class SortingGroup;
}

namespace TB::QL::Lesson {

// An object of a hover activity, dragged over the areas it fills: it reports its drag to the
// activity, plays the listeners of each state it enters, breathes and jumps as hints and flies
// home when dropped. Main thread only.
class HoverItem : public engine::Behaviour {
public:
    enum class HoverState { Idle = 0, DragStart = 1, Draging = 2, Hovering = 3 };
    using DragCallback = std::function<void(HoverItem*, DragEventType)>;

    float fillSpeed = 0.5f;
    bool scaleUp = true;
    int sortingGroupOrderOffset = 0;
    int zPositionvalueOffset = 0;
    bool moveBackOnDrop = true;
    bool useRuntimeTransform = false;
    std::vector<engine::Ref<Core::FinishListener>> playHovering, playDragStart, playDraging, playIdle;

    TBCommon::TBDrag2D* Drag() const { return drag.get(); }
    HoverState TheHoverState() const { return _hoverState; }
    // Enters the state; its listeners start only on a change.
    void SetHoverState(HoverState state);
    bool InHint() const { return inHint; }
    bool HasUIHint() const { return uiHintID.has_value(); }

    void Setup(DragCallback callback);
    void ResetOriginPos();
    void OnDrop();
    void ToggleDrag(bool on);
    void ToggleHint(bool on);
    void ToggleUIHint(bool on);
    void ShowInteractHint(float delay);
    void ForceStopDragging();
    void KillTween();
    void ToggleHighlight(bool /*on*/) {}

protected:
    void OnDestroy() override;

private:
    void OnDragStart(TBCommon::TBDrag* d);
    void OnDragging(TBCommon::TBDrag* d);
    void OnDragEnd(TBCommon::TBDrag* d);
    engine::Transform* DragTransform() const;

    engine::Ref<TBCommon::TBDrag2D> drag;
    bool _subscribed = false;
    Utils::TransformInfo originalLocalPosition;
    engine::Ref<engine::SortingGroup> mySortingGroup;
    int originalSortingOrder = 0;
    DragCallback _dragCallback;
    engine::Ref<engine::Transform> hintVisual;
    engine::Vector3 hintVisualOriginalScale = engine::Vector3::one();
    bool inHint = false;
    HoverState _hoverState = HoverState::Idle;
    std::optional<int> uiHintID;

    ENGINE_FIELDS(fillSpeed, scaleUp, sortingGroupOrderOffset, zPositionvalueOffset, moveBackOnDrop, useRuntimeTransform,
                  playHovering, playDragStart, playDraging, playIdle)
};

ENGINE_ENUM_NAMES(HoverItem::HoverState, Idle, DragStart, Draging, Hovering)

}  // namespace TB::QL::Lesson
