/*
 * Turns test steps into simulated touches: readiness tests look at activities and colliders, and
 * the click and drag helpers hand their gestures to one shared simulator. Starting a gesture and
 * waiting for it are separate, so a caller that needs the gesture over awaits GestureDone
 * afterwards. A missing checker, collider or drag end makes the click and drag helpers do nothing.
 */
#include "app/qa/AutoHandlerGestures.h"

#include "app/activities/TapChecker.h"
#include "engine/core/Camera.h"
#include "engine/physics2d/Collider2D.h"

namespace TB::QL::ContentTester::Gestures {

AutoTouchSimulator& Touch() { return *AutoTouchSimulator::Instance(); }

std::mt19937& Random() {
    static std::mt19937 random(std::random_device{}());
    return random;
}

bool InProgress(const engine::Ref<Core::Activity>& activity) {
    return activity && activity->State() == Core::Activity::ActivityState::InProgress;
}

bool Finished(const engine::Ref<Core::Activity>& activity) {
    return !activity || activity->State() == Core::Activity::ActivityState::Finished;
}

// The by-value parameter gives the routine its own reference across the waits. The test relies on
// the order of the states: InProgress or a later one ends the wait.
engine::Routine WaitInProgress(engine::Ref<Core::Activity> activity) {
    while (activity && activity->State() < Core::Activity::ActivityState::InProgress) co_await engine::NextFrame();
}

engine::Vector2 Screen(const engine::Vector3& world) {
    auto* camera = engine::Camera::main();
    const engine::Vector3 point = camera ? camera->WorldToScreenPoint(world) : world;
    return {point.x, point.y};
}

engine::Collider2D* ColliderUnder(engine::Component* component) {
    return component ? component->GetComponentInChildren<engine::Collider2D>(true) : nullptr;
}

bool Usable(const engine::Behaviour* collider) { return collider && collider->isActiveAndEnabled(); }

bool Tappable(Core::TapChecker* checker) { return checker && Usable(checker->GetCollider()); }

void Click(Core::TapChecker* checker) {
    if (checker && checker->GetCollider()) Touch().TriggerClick(checker->GetCollider(), AutoTouchEventType::TBInput, 0);
}

void ClickInside(Core::TapChecker* checker, int attempt) {
    auto* collider = checker ? dynamic_cast<engine::Collider2D*>(checker->GetCollider()) : nullptr;
    if (!collider || attempt == 0) {
        Click(checker);
        return;
    }
    static constexpr float Offsets[4][2] = {{0.6f, 0.6f}, {-0.6f, -0.6f}, {-0.6f, 0.6f}, {0.6f, -0.6f}};
    // Attempt 5 starts over at the first corner, as (5 - 1) % 4 = 0; attempt must not be negative.
    const auto& offset = Offsets[(attempt - 1) % 4];
    const engine::Bounds bounds = collider->bounds();
    // A collider centred at x = 5 with an extent of 1 is tapped at 5.6 or 4.4.
    Touch().TriggerTBInputClick(Screen(bounds.center + engine::Vector3(bounds.extents.x * offset[0], bounds.extents.y * offset[1], 0)), 0);
}

void Drag(engine::Component* item, engine::Component* target, float startHold, float move, float endHold) {
    if (item && target) Touch().TriggerDrag(item, target, AutoTouchEventType::TBInput, startHold, move, endHold);
}

// (Waits here are plain loops: a lambda with captures inside a co_await expression is destroyed
// twice by this compiler.)
engine::Routine GestureDone() {
    // Gives a touch just requested a frame to be counted; with the count still at 0 the wait would
    // end at once.
    co_await engine::NextFrame();
    while (Touch().touchesInProgress() > 0) co_await engine::NextFrame();
}

}  // namespace TB::QL::ContentTester::Gestures
