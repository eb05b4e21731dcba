/*
 * Turns the clip list into names and durations, then walks through them in a coroutine whose
 * handle is kept for Stop. Steps is evaluated once when the routine begins, so later changes to
 * the clip list do not affect a running sequence.
 */
#include "app/minigames/SVGFramesClipSequence.h"

#include "app/activities/SVGFramesClipLoader.h"

std::vector<std::pair<std::string, float>> SVGFramesClipSequence::Steps() const {
    std::vector<std::pair<std::string, float>> steps;
    for (const auto& asset : clips)
        if (auto clip = TB::QL::Core::SVGFramesClipLoader::Load(asset)) steps.emplace_back(clip->name, clip->Duration());
    return steps;
}

void SVGFramesClipSequence::Play() { coroutineSeq = StartCoroutine(PlaySequence()); }

void SVGFramesClipSequence::Stop() {
    if (coroutineSeq) StopCoroutine(coroutineSeq);
    coroutineSeq = {};
}

engine::Routine SVGFramesClipSequence::PlaySequence() {
    for (const auto& [name, duration] : Steps()) {
        if (svgAnimator) svgAnimator->Play(name, false);
        co_await engine::WaitForSeconds(duration);
    }
}
