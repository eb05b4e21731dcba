/*
 * Moves a bee about in a loop of pauses and steps, and stops the loop while the bee is held or
 * attached. ToggleWander starts it through StartPause; Pause waits and calls Step, whose move
 * calls StartPause again when it completes. Step picks a direction from the box that Awake
 * measures and leaves the move itself to moveFunc, so the bee doesn't wander until that is set.
 */
#include "app/minigames/HoneyBee/BeeDragItem.h"

#include <cmath>

#include "TBFramework/common/Input/TBDrag2D.h"
#include "TBFramework/common/Math/TBPlane.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/graphics/SortingGroup.h"

namespace TB::QL::Minigame {

// The box spans 20% to 80% of the view: with a view 20 wide centred on x = 0 it runs from -6 to 6,
// and a step is 12 * 0.25 = 3.
void BeeDragItem::Awake() {
    if (auto* camera = engine::Camera::main()) {
        _leftBottomPosition = camera->ViewportToWorldPoint({0.2f, 0.2f, 0.0f});
        _rightTopPosition = camera->ViewportToWorldPoint({0.8f, 0.8f, 0.0f});
    }
}

void BeeDragItem::Setup(DragHandler handler) {
    LessonDragItem::Setup(std::move(handler));
    // The drag plane is made where the bee is when set up, at home off the screen: it goes to the
    // middle of the view, wide enough for the whole meadow.
    auto* d = drag();
    TBPlane* plane = d ? d->dragAreaController.fallbackPlane.get() : nullptr;
    if (!plane) return;
    const engine::Vector3 middle = (_leftBottomPosition + _rightTopPosition) / 2.0f;
    plane->transform()->SetPosition({middle.x, middle.y, plane->transform()->position().z});
    plane->width = 40.0f;
    plane->height = 40.0f;
}

void BeeDragItem::Update() {
    if (!_sortingLooked) {
        _sortingLooked = true;
        _sortingGroup = gameObject()->GetComponent<engine::SortingGroup>();
    }
    // Nearer bees (smaller z) draw on top.
    if (_sortingGroup) _sortingGroup->SetSortingOrder(static_cast<int>(-transform()->localPosition().z));
}

void BeeDragItem::OnDestroy() {
    moveTweener.Kill();
    LessonDragItem::OnDestroy();
}

// 0 degrees is up, -90 right, -180 down and -270 left. Order matters: three near sides are tested
// before corners, and corners before single sides, since the later tests would match those cases
// too. Bottom and top can both be near when the box is no higher than two steps.
std::pair<int, int> BeeDragItem::StepRange(bool left, bool right, bool bottom, bool top) {
    if (left && bottom && top) return {-90, 0};
    if (right && bottom && top) return {-270, -180};
    if (left && bottom) return {-90, 0};
    if (left && top) return {-180, -90};
    if (right && top) return {-270, -180};
    if (right && bottom) return {-360, -270};
    if (bottom) return {-90, 90};  // also near bottom and top
    if (top) return {-270, -90};
    if (left) return {-180, 0};
    if (right) return {-360, -180};
    return {-360, 0};
}

// With a box from -6 to 6 and a step of 3, x = -4 is near the left, as -4 <= -3. Away from the
// other sides that gives -180 to 0, where no direction leads further left.
std::pair<int, int> BeeDragItem::StepRangeAt(const engine::Vector3& world) const {
    const float m = StepLength();
    return StepRange(world.x <= _leftBottomPosition.x + m, world.x >= _rightTopPosition.x - m, world.y <= _leftBottomPosition.y + m,
                     world.y >= _rightTopPosition.y - m);
}

engine::Vector3 BeeDragItem::StepVector(int degrees, float length) {
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    return {static_cast<float>(-std::sin(radians) * length), static_cast<float>(std::cos(radians) * length), 0.0f};
}

void BeeDragItem::ToggleWander(bool on) {
    _wandering = on;
    if (on) {
        // Asking again while a pause or a move is under way starts nothing, so there is one loop
        // at a time.
        if (!moveTweener && !_pausing) StartPause();
        return;
    }
    moveTweener.Kill();
    // The emptied handle is what lets the next ToggleWander(true) start a pause.
    moveTweener = {};
    if (_pausing) StopCoroutine(_pause);
    _pausing = false;
}

void BeeDragItem::StartPause() {
    // An inactive bee leaves _pausing false, so a later ToggleWander(true) can still start the
    // loop.
    if (!gameObject()->activeInHierarchy()) return;
    _pausing = true;
    _pause = StartCoroutine(Pause(engine::Random::Range(MoveDelayBase - MoveDelayOffset, MoveDelayBase + MoveDelayOffset)));
}

engine::Routine BeeDragItem::Pause(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    _pausing = false;
    Step();
}

void BeeDragItem::Step() {
    if (!_wandering || !moveFunc) return;
    const auto [from, to] = StepRangeAt(transform()->position());
    const engine::Vector3 target = transform()->localPosition() + StepVector(engine::Random::Range(from, to), StepLength());
    const engine::Ref<BeeDragItem> self(this);
    moveTweener = moveFunc(target, [self] {
        // A move that completes after wandering was switched off must not start another pause.
        if (self && self->_wandering) {
            self->moveTweener = {};
            self->StartPause();
        }
    }, tween::Ease::InOutQuad);
}

void BeeDragItem::Drag_OnDragStart(TBCommon::TBDrag* drag) {
    // Ends the wander before the drag begins, so that no move tween pulls against the child's
    // hand.
    ToggleWander(false);
    LessonDragItem::Drag_OnDragStart(drag);
    if (OnDragStart) OnDragStart();
}

// Calls back at once, as there is no flight to wait for.
void BeeDragItem::MoveBack(ItemCallback callback) {
    // The bee stays where it was let go.
    if (callback) callback(this);
}

void BeeDragItem::OnItemAttach(Lesson::LessonAttachArea* area, std::function<void()> callback) {
    LessonDragItem::OnItemAttach(area, std::move(callback));
    ToggleWander(false);
}

void BeeDragItem::OnItemFlyBack() {
    LessonDragItem::OnItemFlyBack();
    ToggleWander(true);
}

}  // namespace TB::QL::Minigame
