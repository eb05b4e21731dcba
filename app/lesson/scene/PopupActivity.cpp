/*
 * Runs a fixed timeline in one coroutine over the popups collected from its children at setup.
 * With three popups the cover starts at about 0.5 + 3 x 0.3 + 1.5 = 2.9 seconds, and the activity
 * ends at about 3.4.
 */
#include "app/lesson/scene/PopupActivity.h"

#include "app/shell/Transition/CameraTransitionType.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

void PopupActivity::Initialize() {
    popups.clear();
    for (auto* popup : GetComponentsInChildren<Core::PopupBehaviour>(false)) popups.emplace_back(popup);
    if (visual) visual->SetActive(false);
    for (const auto& popup : popups) popup->Initialize();
}

void PopupActivity::DoStart() { StartCoroutine(Play()); }

engine::Routine PopupActivity::Play() {
    if (visual) visual->SetActive(true);
    co_await engine::WaitForSeconds(FirstDelay);
    for (size_t i = 0; i < popups.size(); ++i) {
        if (popups[i]) popups[i]->Show(0);
        // The pause follows every entry, the last one and empty ones included, so the length
        // depends only on the list's size.
        co_await engine::WaitForSeconds(PopupInterval);
    }
    co_await engine::WaitForSeconds(HoldTime);
    if (utilsHolder) utilsHolder->ChangeBackground("TransitionIn", Common::CameraTransitionType::ZoomIn);
    co_await engine::WaitForSeconds(CoverTime);
    // Hidden only after CoverTime, so the transition in has time to play before the pictures
    // vanish.
    if (visual) visual->SetActive(false);
    if (utilsHolder) utilsHolder->ChangeBackground("TransitionOut", Common::CameraTransitionType::ZoomIn);
    DoFinish();
}

}  // namespace TB::QL::Lesson
