/*
 * Turns a timeline clip's callbacks into playback and fading of vector pictures. OnStart and
 * OnEvaluate first erase dead references from the member lists, so those lists shrink for good.
 */
#include "app/activities/TimelineSVGAnimator.h"

namespace TB::QL::Core {

namespace {

template <class T>
void DropGone(std::vector<engine::Ref<T>>& list) {
    std::erase_if(list, [](const engine::Ref<T>& entry) { return !entry; });
}

}  // namespace

void TimelineSVGAnimator::SetAlpha(engine::vector::VectorRenderer* renderer, float a) {
    if (!renderer) return;
    engine::Color color = renderer->color();
    color.a = a;
    renderer->SetColor(color);
}

void TimelineSVGAnimator::OnStart(const std::string&, const std::string&) {
    DropGone(animators);
    // A listener of one animator may destroy another: each is checked as it comes.
    const auto list = animators;
    // Walking the copy keeps the iteration valid even if a listener changes animators during Play.
    for (const auto& animator : list)
        if (animator) animator->Play(true);
}

void TimelineSVGAnimator::OnEvaluate(const std::string&, const std::string&, float lerp) {
    DropGone(renders);
    // The value is written as alpha without clamping, and red, green and blue stay as they were.
    for (const auto& renderer : renders) SetAlpha(renderer.get(), lerp);
    DropGone(_svgCharacterCreators);
    for (const auto& creator : _svgCharacterCreators) {
        engine::Color color = creator->CharacterColor();
        color.a = lerp;
        creator->UpdateCharacterColor(color);
    }
}

}  // namespace TB::QL::Core
