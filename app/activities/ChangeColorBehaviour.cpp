/*
 * Blends one colour over four kinds of target along a curve. A start stops the earlier run, fixes
 * its origin in _runStartColor and lets a coroutine write the blend to the targets until the
 * finish is reported.
 */
#include "app/activities/ChangeColorBehaviour.h"

#include <algorithm>

#include "app/activities/BehaviourCurve.h"

namespace TB::QL::Core {

namespace {

template <class T>
const T* First(const std::vector<engine::Ref<T>>& list) {
    for (const auto& entry : list)
        if (entry) return entry.get();
    return nullptr;
}

}  // namespace

// The first live target decides, searched in the order svgs, sprites, texts, characters; white
// stands in when there is none. Targets of differing colours therefore all begin the blend from
// that one colour.
engine::Color ChangeColorBehaviour::CurrentColor() const {
    if (const auto* svg = First(svgs)) return svg->color();
    if (const auto* sprite = First(sprites)) return sprite->color();
    if (const auto* text = First(texts)) return text->color();
    if (const auto* character = First(_characters)) return character->CharacterColor();
    return engine::Color::white();
}

void ChangeColorBehaviour::ApplyColor(const engine::Color& colour) {
    for (const auto& svg : svgs)
        if (svg) svg->SetColor(colour);
    for (const auto& sprite : sprites)
        if (sprite) sprite->SetColor(colour);
    for (const auto& text : texts)
        if (text) text->SetColor(colour);
    for (const auto& character : _characters)
        if (character) character->UpdateCharacterColor(colour);
}

void ChangeColorBehaviour::StopChange() {
    if (_run.IsRunning()) StopCoroutine(_run);
    _run = {};
}

void ChangeColorBehaviour::DoTapBehaviour() {
    StopChange();
    // Kept apart from startColor, so a run that begins at the current colour leaves what
    // ResetColor returns to unchanged.
    _runStartColor = setStartColor ? startColor : CurrentColor();
    engine::Ref<ChangeColorBehaviour> self(this);
    _run = StartCoroutine(BehaviourCurve::Run(
        curve,
        [self](float v) {
            // Clamping holds an overshooting curve at the end colours: 1.2 gives endColor.
            // endColor is read at each step, so a change during the run shows.
            if (self) self->ApplyColor(engine::Color::Lerp(self->_runStartColor, self->endColor, std::clamp(v, 0.0f, 1.0f)));
        },
        [self] {
            if (self) self->DoMyInteractFinish();
        }));
}

}  // namespace TB::QL::Core
