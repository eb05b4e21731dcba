/*
 * Collects the progress of one area, starts the listeners of each stage as Percent reaches it, and
 * reports to its owner when the area is full. Setup must come first, as it sorts the stages and
 * stores the two handlers. Filling up has two steps: AddProgress stops the listed items, turns the
 * hints off and starts the area's own finish, then SendAllInteractFinishCallback turns the hints
 * back on and tells the owner.
 */
#include "app/lesson/activities/HoverArea.h"

#include <algorithm>

#include "app/lesson/LessonAnimal.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

std::vector<HoverItem*> HoverArea::Setup(AreaFullHandler onAreaFull, std::function<void(bool)> toggleHint) {
    _onAreaFull = std::move(onAreaFull);
    toggleHintCor = std::move(toggleHint);
    hasFinish = false;
    if (!colliderArea) colliderArea = gameObject()->GetComponentInChildren<engine::Collider2D>(true);
    // In ascending order, a step that passes several stages starts them from the lowest up; equal
    // stages keep their listed order.
    std::stable_sort(progressBehaviors.begin(), progressBehaviors.end(),
                     [](const ProgressBehavior& a, const ProgressBehavior& b) { return a.Progress < b.Progress; });
    for (auto& behavior : progressBehaviors)
        for (const auto& listener : behavior.listeners)
            if (listener) listener->DoInitialize();
    DoInitialize();
    std::vector<HoverItem*> accepted;
    for (const auto& item : allowedItems)
        if (item) accepted.push_back(item.get());
    return accepted;
}

bool HoverArea::IsAcceptable(const HoverItem* item) const {
    return std::any_of(allowedItems.begin(), allowedItems.end(), [item](const auto& allowed) { return allowed.get() == item; });
}

bool HoverArea::IsOverlap(const engine::Vector3& world) const { return colliderArea && colliderArea->OverlapPoint({world.x, world.y}); }

void HoverArea::AddProgress(float delta) {
    if (hasFinish) return;
    Percent += delta;
    for (auto& behavior : progressBehaviors) {
        // With stages at 0.5 and 1.0, a step from 0.45 to 0.55 starts the first only, and
        // IsTriggered keeps it from starting again on the next step.
        if (behavior.IsTriggered || Percent < behavior.Progress) continue;
        behavior.IsTriggered = true;
        for (const auto& listener : behavior.listeners)
            if (listener) listener->StartInteract({});
    }
    if (!IsFull()) return;
    for (const auto& item : areaFinishDisableItems) {
        if (!item) continue;
        item->ForceStopDragging();
        item->ToggleDrag(false);
    }
    if (toggleHintCor) toggleHintCor(false);
    // Set before DoMyInteractFinish, because SendAllInteractFinishCallback does nothing without
    // it.
    _doingFinishLogic = true;
    hasFinish = true;
    DoMyInteractFinish();
}

void HoverArea::SendAllInteractFinishCallback() {
    if (!_doingFinishLogic) return;
    // Cleared first, so one filling reaches the owner once even when this method is called again.
    _doingFinishLogic = false;
    if (toggleHintCor) toggleHintCor(true);
    if (_onAreaFull) _onAreaFull(this);
}

LessonAnimal* HoverArea::IsAnimal() const { return hintVisual ? hintVisual->GetComponentInChildren<LessonAnimal>(true) : nullptr; }

void HoverArea::ToggleBasicHint(bool on) {
    if (!hintVisual || IsFull()) return;
    if (auto* animal = IsAnimal()) {
        animal->ToggleBasicHint(on);
        return;
    }
    engine::Transform* visual = hintVisual->transform();
    Utils::TweenerDestroyHelper::KillTween(hintVisual.get(), false);
    // Stored once and not on each call: a scale of 2 grows to 2.2 and returns to 2, while
    // measuring again at 2.2 would make the next hint 2.42.
    if (!visualOriginalScale) visualOriginalScale = visual->localScale();
    Utils::TweenerDestroyHelper::Record(hintVisual.get(),
                                        tween::Scale(visual, *visualOriginalScale * (on ? 1.1f : 1.0f), 0.25f).SetEase(tween::Ease::InOutQuad));
}

void HoverArea::ToggleEnable(bool on) {
    if (colliderArea) colliderArea->SetEnabled(on);
}

}  // namespace TB::QL::Lesson
