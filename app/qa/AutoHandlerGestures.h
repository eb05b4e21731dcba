#pragma once

#include <random>
#include <vector>

#include "app/activities/Activity.h"
#include "app/utils/AutoTouchSimulator.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider2D;
}
namespace TB::QL::Core {
class TapChecker;
}

// What every auto-handler shares: the waits, the touches and the readiness tests. Main thread only.
namespace TB::QL::ContentTester::Gestures {

// Game time, scaled with the run.
namespace Seconds {
constexpr float Half = 0.5f, One = 1, Two = 2;
}
// Real time, whatever the run's speed.
namespace SecondsRealTime {
constexpr float Small = 0.2f, Half = 0.5f, One = 1, Two = 2, Four = 4, Six = 6;
}

AutoTouchSimulator& Touch();
std::mt19937& Random();

// Fisher–Yates from the last element down.
template <class T>
void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i-- > 1;) {
        std::uniform_int_distribution<std::size_t> pick(0, i);
        std::swap(items[i], items[pick(Random())]);
    }
}

// The activity as the family T, or an empty reference when it is not one.
template <class T>
engine::Ref<T> As(Core::Activity* activity) {
    return engine::Ref<T>(dynamic_cast<T*>(activity));
}

bool InProgress(const engine::Ref<Core::Activity>& activity);
// A gone activity counts as finished: nothing is left to play.
bool Finished(const engine::Ref<Core::Activity>& activity);
engine::Routine WaitInProgress(engine::Ref<Core::Activity> activity);

// A world point on the main camera's screen.
engine::Vector2 Screen(const engine::Vector3& world);

// The first 2D collider on or under the component (inactive ones too); null without one.
engine::Collider2D* ColliderUnder(engine::Component* component);
// A collider that takes touches now: there, active and enabled.
bool Usable(const engine::Behaviour* collider);
// A checker whose collider takes touches now.
bool Tappable(Core::TapChecker* checker);

// A press and release at the centre of the checker's collider, on the touch-input path.
void Click(Core::TapChecker* checker);
// A tap at a point inside the checker's collider: its centre for attempt 0, then towards its
// corners, for a target whose centre lies under another receiver.
void ClickInside(Core::TapChecker* checker, int attempt);
// A collider drag on the touch-input path; nothing when either end is missing.
void Drag(engine::Component* item, engine::Component* target, float startHold, float move, float endHold);

// Waits for a simulated gesture to end: every touch given back.
engine::Routine GestureDone();

}  // namespace TB::QL::ContentTester::Gestures
