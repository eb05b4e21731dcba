/*
 * Start fills in the references the scene left empty, a tap starts the Fly coroutine, and Fly
 * plays the flight, waits for its length and returns to the idle clip. The _flying flag spans that
 * wait and turns further taps away.
 */
#include "app/hub/BirdClickFly.h"

#include "app/activities/TapChecker.h"
#include "app/core/QLLogger.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"

namespace TB::QL::MainHub {
namespace {
constexpr const char* LogTag = "BirdClickFly";
}  // namespace

void BirdClickFly::Start() {
    // A tap checker given in the scene is wired there; only the bird's own one is subscribed.
    if (!tapper) {
        tapper = GetComponent<Core::TapChecker>();
        if (tapper && !_subscribed) {
            _subscribed = true;
            tapper->OnTap.Add(engine::Bind(this, &BirdClickFly::onTap));
        }
    }
    if (!flyAnimation) flyAnimation = GetComponent<engine::Animation>();
    if (!svgAnimator) svgAnimator = GetComponent<Core::SVGAnimator>();
}

void BirdClickFly::onTap(const Core::TapInfo& /*tapInfo*/) {
    // The second test also covers an animation started by something other than Fly.
    if (_flying || (flyAnimation && flyAnimation->isPlaying())) return;
    StartCoroutine(Fly());
}

engine::Routine BirdClickFly::Fly() {
    _flying = true;
    QLLogger::Log(LogTag, gameObject()->name() + " flies off.");
    float length = 0.0f;
    if (flyAnimation) {
        flyAnimation->Play();
        // Without an animation or a default state the length stays 0, so the idle clip follows
        // after a zero-second wait.
        if (const auto* state = flyAnimation->defaultState()) length = state->length();
    }
    if (svgAnimator) svgAnimator->Play(flyAnimaClipName, true);
    co_await engine::WaitForSeconds(length);
    if (svgAnimator) svgAnimator->Play(idleAnimaClipName, true);
    _flying = false;
}

}  // namespace TB::QL::MainHub
