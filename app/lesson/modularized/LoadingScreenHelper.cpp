/*
 * Plays a logo between two fades of a white cover, as one coroutine. The cover starts opaque,
 * fades out to uncover the logo, stays clear while the logo's animation runs, then fades back in
 * before the logo is reset and hidden and the callback runs. The fade's progress lives in
 * tempColor.a, which SetWhiteCoverAlpha writes and the loops read back. A missing cover, logo
 * entry or animator therefore shortens or empties the show but never keeps the callback from being
 * reached.
 */
#include "app/lesson/modularized/LoadingScreenHelper.h"

#include <algorithm>

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/activities/SVGAnimator.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson::Modularized {

void LoadingScreenHelper::ScreenLogo::ToggleVisual(bool on) const {
    if (logo) logo->SetActive(on);
}

void LoadingScreenHelper::ScreenLogo::PlayAnimation() const {
    if (animator) animator->Play(0, true);
}

void LoadingScreenHelper::ScreenLogo::PlayTrigger() const {
    if (!startTrigger) return;
    startTrigger->DoInitialize();
    startTrigger->StartInteract(nullptr);
}

float LoadingScreenHelper::ScreenLogo::GetAnimationLength() const { return animator ? animator->Duration() : 0.0f; }

void LoadingScreenHelper::ScreenLogo::ResetAnimation() const {
    // Rewinds to progress 0 before stopping, so that a later showing does not start from the
    // finished picture.
    if (!animator) return;
    animator->Play(0, true);
    animator->SetProgress(0.0f);
    animator->Stop();
}

const LoadingScreenHelper::ScreenLogo* LoadingScreenHelper::GetLogo(Type type) const {
    for (const auto& entry : logos)
        if (entry.type == type) return &entry;
    return nullptr;
}

void LoadingScreenHelper::SetWhiteCoverAlpha(float alpha) {
    // Stored before the cover is checked: the fade loops end on this value, so they would never
    // finish without a cover if it were set later.
    tempColor.a = alpha;
    if (!whiteCover) return;
    for (auto* renderer : whiteCover->GetComponentsInChildren<engine::vector::VectorRenderer>(true)) {
        // Only the alpha is replaced; each picture keeps its own red, green and blue.
        engine::Color color = renderer->color();
        color.a = alpha;
        renderer->SetColor(color);
    }
}

float LoadingScreenHelper::GetWhiteCoverAlpha() const { return tempColor.a; }

void LoadingScreenHelper::ShowLogo(Type logoType, std::function<void()> callback) {
    StartCoroutine(ShowLogoFlow(logoType, std::move(callback)));
}

engine::Routine LoadingScreenHelper::ShowLogoFlow(Type logoType, std::function<void()> callback) {
    // Points into logos and is held across the waits below, so logos must not be changed while the
    // routine runs.
    const ScreenLogo* entry = GetLogo(logoType);
    if (whiteCover) whiteCover->SetActive(true);
    SetWhiteCoverAlpha(1.0f);
    if (entry) entry->ToggleVisual(true);
    LessonActivityLog::Log("LoadingScreenHelper", std::string("loading screen with the ") + ToString(logoType) + " logo");
    while (GetWhiteCoverAlpha() > 0.0f) {
        co_await engine::NextFrame();
        // A frame of 0.02 s moves the alpha by 0.2, so a fade takes about five frames. The clamp
        // makes a long frame land exactly on 0.
        SetWhiteCoverAlpha(std::clamp(GetWhiteCoverAlpha() - engine::Time::deltaTime() / FadeTime, 0.0f, 1.0f));
    }
    if (entry) {
        entry->PlayAnimation();
        entry->PlayTrigger();
    }
    // An animation of 2 s is given 2.5 s; with no entry or no animator the pause is 0.5 s.
    co_await engine::WaitForSeconds((entry ? entry->GetAnimationLength() : 0.0f) + 0.5f);
    while (GetWhiteCoverAlpha() < 1.0f) {
        co_await engine::NextFrame();
        SetWhiteCoverAlpha(std::clamp(GetWhiteCoverAlpha() + engine::Time::deltaTime() / FadeTime, 0.0f, 1.0f));
    }
    // Done while the cover is back at full alpha, and before it is switched off.
    if (entry) {
        entry->ResetAnimation();
        entry->ToggleVisual(false);
    }
    if (whiteCover) whiteCover->SetActive(false);
    if (callback) callback();
}

}  // namespace TB::QL::Lesson::Modularized
