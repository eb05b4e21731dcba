#pragma once

#include <functional>
#include <utility>

#include "app/lesson/activities/LessonDragItem.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace TB::QL::Minigame {

// A bee the child drags onto its board. While it is not held, attached or still at home it wanders
// about the middle of the screen: a pause of 2 to 4 s, then a step of a quarter of its roaming box's
// width in a direction that keeps it inside the box. Dropped anywhere but on its board it stays
// where it was dropped and wanders on.
class BeeDragItem : public Lesson::LessonDragItem {
public:
    static constexpr float MoveLengthFactor = 0.25f;
    static constexpr float MoveDelayBase = 3.0f;
    static constexpr float MoveDelayOffset = 1.0f;
    using MoveFunc = std::function<tween::Tween(const engine::Vector3& target, std::function<void()> completion, tween::Ease ease)>;

    MoveFunc moveFunc;
    std::function<void()> OnDragStart;
    engine::Vector3 _leftBottomPosition;
    engine::Vector3 _rightTopPosition;

    void ToggleWander(bool on);
    bool IsWandering() const { return _wandering; }
    // Whole degrees [first, second) a step may turn the up vector by, for a bee near the box's sides.
    static std::pair<int, int> StepRange(bool nearLeft, bool nearRight, bool nearBottom, bool nearTop);
    // The range for a bee at `world` in this bee's box.
    std::pair<int, int> StepRangeAt(const engine::Vector3& world) const;
    // The up vector (0, length, 0) turned by `degrees` about z, counter-clockwise for positive ones.
    static engine::Vector3 StepVector(int degrees, float length);
    float StepLength() const { return (_rightTopPosition.x - _leftBottomPosition.x) * MoveLengthFactor; }

    void Setup(DragHandler handler) override;
    void MoveBack(ItemCallback callback) override;
    void OnItemAttach(Lesson::LessonAttachArea* area, std::function<void()> callback) override;
    void OnItemFlyBack() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Drag_OnDragStart(TBCommon::TBDrag* drag) override;

private:
    void StartPause();
    void Step();
    engine::Routine Pause(float seconds);

    bool _wandering = false;
    tween::Tween moveTweener;
    engine::Coroutine _pause;
    bool _pausing = false;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    bool _sortingLooked = false;

    ENGINE_DERIVED_FIELDS(Lesson::LessonDragItem)
};

}  // namespace TB::QL::Minigame
