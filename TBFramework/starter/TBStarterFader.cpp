/*
 * Drives the alpha of one canvas group in a straight line between 0 and 1. Fade applies the start
 * value at once and Update moves it on each frame. The callback runs on its own timer, so a second
 * Fade replaces the visual run but leaves an earlier callback pending.
 */
#include "TBFramework/starter/TBStarterFader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace TB::Starter2::Core {
namespace {

engine::ui::CanvasGroup* GroupOf(engine::GameObject* go) {
    auto* group = go->GetComponent<engine::ui::CanvasGroup>();
    return group ? group : go->AddComponent<engine::ui::CanvasGroup>();
}

}  // namespace

void TBStarterFader::Fade(bool isFadeIn, float time, std::function<void()> callback) {
    _from = isFadeIn ? 0.0f : 1.0f;
    _to = isFadeIn ? 1.0f : 0.0f;
    _duration = time;
    _elapsed = 0.0f;
    _fading = true;
    GroupOf(gameObject())->SetAlpha(_from);
    if (callback) StartCoroutine(CallAfter(time, std::move(callback)));
}

float TBStarterFader::Alpha() const {
    auto* group = gameObject()->GetComponent<engine::ui::CanvasGroup>();
    return group ? group->alpha() : 1.0f;
}

void TBStarterFader::Update() {
    if (!_fading) return;
    _elapsed += engine::Time::deltaTime();
    // A duration of zero counts as finished, which avoids the division; 0.4 s into a 1.6 s
    // fade-out, t is 0.25 and the alpha 0.75.
    const float t = _duration > 0.0f ? std::clamp(_elapsed / _duration, 0.0f, 1.0f) : 1.0f;
    GroupOf(gameObject())->SetAlpha(_from + (_to - _from) * t);
    if (t >= 1.0f) _fading = false;
}

engine::Routine TBStarterFader::CallAfter(float time, std::function<void()> callback) {
    co_await engine::WaitForSeconds(time);
    callback();
}

}  // namespace TB::Starter2::Core
