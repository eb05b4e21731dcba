/*
 * Holes pass their taps through a callback to the activity, which decides what counts: it marks
 * the hole dug, walks the animal there and on arrival shows the result and looks for holes left.
 * The dug flags share their index with the hole list, so both must keep the same length and order.
 * A moving flag spans the time from an accepted tap to the arrival and turns away other taps in
 * between.
 */
#include "app/lesson/scene/DigHoleActivity.h"

#include "app/lesson/scene/SceneReward.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

void DigHoleActivityHole::Setup(TapCallback callback) {
    _tapCallback = std::move(callback);
    if (tapChecker) {
        tapChecker->Setup();
        // The handler is added once even if setup runs again, so one tap never reaches the
        // callback twice. OnDestroy removes it under the same flag.
        if (!_listening) {
            _listening = true;
            tapChecker->OnTap.Add(engine::Bind(this, &DigHoleActivityHole::HandleTap));
        }
    }
    ToggleIcon(false);
    ToggleHole(false);
    ToggleCharacter(false);
}

void DigHoleActivityHole::HandleTap(const Core::TapInfo& /*info*/) {
    if (_tapCallback) _tapCallback(this);
}

void DigHoleActivityHole::ToggleIcon(bool on) {
    if (iconVisual) iconVisual->SetActive(on);
}
void DigHoleActivityHole::ToggleTap(bool on) {
    if (tapChecker) tapChecker->ToggleEnable(on);
}
void DigHoleActivityHole::ToggleHole(bool on) {
    if (holeVisual) holeVisual->SetActive(on);
}
void DigHoleActivityHole::ToggleCharacter(bool on) {
    if (characterVisual) characterVisual->SetActive(on);
}

// A hole without its own stand point uses its own position, so the walk has a target either way.
engine::Vector3 DigHoleActivityHole::StandPoint() const { return standPoint ? standPoint->position() : transform()->position(); }

void DigHoleActivityHole::OnDestroy() {
    if (tapChecker && _listening) tapChecker->OnTap.Remove(engine::Bind(this, &DigHoleActivityHole::HandleTap));
}

size_t DigHoleActivity::IndexOf(const DigHoleActivityHole* hole) const {
    size_t i = 0;
    while (i < holes.size() && holes[i].get() != hole) ++i;
    // An unknown hole yields holes.size(), one past the last valid index, which the callers' range
    // checks then turn away.
    return i;
}

bool DigHoleActivity::IsDug(const DigHoleActivityHole* hole) const {
    const size_t i = IndexOf(hole);
    return i < holeDictionary.size() && holeDictionary[i];
}

void DigHoleActivity::Initialize() {
    for (const auto& hole : holes)
        if (hole) hole->Setup([this](DigHoleActivityHole* tapped) { OnHoleTap(tapped); });
    holeDictionary.assign(holes.size(), false);
}

void DigHoleActivity::DoStart() {
    for (const auto& hole : holes)
        if (hole) hole->ToggleIcon(true);
}

void DigHoleActivity::DoToggleEnable(bool enable) {
    // A dug hole's tap stays off: it has been counted.
    for (size_t i = 0; i < holes.size(); ++i)
        if (holes[i]) holes[i]->ToggleTap(enable && !holeDictionary[i]);
}

void DigHoleActivity::OnHoleTap(DigHoleActivityHole* hole) {
    const size_t index = IndexOf(hole);
    // Rejected taps leave everything untouched, so a hole tapped during a walk can still be dug
    // later.
    if (moving || index >= holeDictionary.size() || holeDictionary[index]) return;
    moving = true;
    hole->ToggleIcon(false);
    hole->ToggleTap(false);
    // Marked at the tap rather than on arrival, so re-enabling the activity during the walk does
    // not turn this hole's tap on again.
    holeDictionary[index] = true;
    engine::Ref<DigHoleActivity> self(this);
    engine::Ref<DigHoleActivityHole> dug(hole);
    // With no animal to walk, the hole is dug at once through the same arrival step.
    if (!animal) {
        Arrived(hole);
        return;
    }
    engine::Transform* walker = animal->transform();
    const engine::Vector3 target = hole->StandPoint();
    // The speed is constant, so the time follows the distance: 10 units at speed 5 take 2.
    const float duration = (target - walker->position()).magnitude() / MoveSpeed;
    // The callback holds references to both objects and checks them, since either may be gone by
    // the time the walk ends.
    Utils::TweenerDestroyHelper::Record(walker->gameObject(), tween::Move(walker, target, duration), [self, dug] {
        if (self && dug) self->Arrived(dug.get());
    });
}

void DigHoleActivity::Arrived(DigHoleActivityHole* hole) {
    hole->ToggleCharacter(true);
    hole->ToggleHole(true);
    // Released before the check for remaining holes, because the early return there must leave the
    // activity ready for the next tap.
    moving = false;
    for (bool dug : holeDictionary)
        if (!dug) return;
    for (const auto& each : holes)
        if (each) each->ToggleCharacter(false);
    engine::Ref<DigHoleActivity> self(this);
    PlayBigRewardThen(utilsHolder.get(), [self] {
        if (self) self->DoFinish();
    });
}

void DigHoleActivity::OnDestroy() {
    if (animal) Utils::TweenerDestroyHelper::KillTween(animal->gameObject(), false);
}

}  // namespace TB::QL::Lesson
