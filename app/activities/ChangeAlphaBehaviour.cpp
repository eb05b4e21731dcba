/*
 * Writes a curve's value as alpha into six kinds of target while leaving their other colour
 * channels alone. Initialisation settles the target lists and may put them at the curve's first
 * value; a start then runs the curve in a coroutine held in _run, or jumps to the last value. Both
 * ways end in Finish, which calls the subclass hook before control passes on.
 */
#include "app/activities/ChangeAlphaBehaviour.h"

#include "app/activities/BehaviourCurve.h"

namespace TB::QL::Core {

namespace {

template <class T>
void SetAlpha(const std::vector<engine::Ref<T>>& targets, float alpha) {
    for (const auto& target : targets) {
        if (!target) continue;
        engine::Color colour = target->color();
        colour.a = alpha;
        target->SetColor(colour);
    }
}

template <class T>
std::vector<engine::Ref<T>> Found(engine::GameObject* root) {
    std::vector<engine::Ref<T>> found;
    for (T* component : root->GetComponentsInChildren<T>(true)) found.emplace_back(component);
    return found;
}

}  // namespace

void ChangeAlphaBehaviour::DoInitialize() {
    FinishListener::DoInitialize();
    // One filled list is enough to turn the search off; detected targets never mix with assigned
    // ones.
    const bool none = _svgImages.empty() && svgs.empty() && sprites.empty() && texts.empty() && textsPro.empty() &&
                      _svgCharacters.empty();
    if (none && autoDetectRoot) {
        engine::GameObject* root = autoDetectRoot.get();
        _svgImages = Found<engine::vector::VectorImage>(root);
        svgs = Found<engine::vector::VectorRenderer>(root);
        sprites = Found<engine::SpriteRenderer>(root);
        texts = Found<engine::TextMesh>(root);
        textsPro = Found<engine::ui::Text>(root);
        _svgCharacters = Found<SVGCharacter::SVGCharacterCreator>(gameObject());
    }
    // Comes after the search, or targets found there would miss the reset.
    if (resetWhenInit) setToZeroPoint();
}

void ChangeAlphaBehaviour::ApplyAlpha(float alpha) {
    SetAlpha(_svgImages, alpha);
    SetAlpha(svgs, alpha);
    SetAlpha(sprites, alpha);
    SetAlpha(texts, alpha);
    SetAlpha(textsPro, alpha);
    for (const auto& character : _svgCharacters) {
        if (!character) continue;
        engine::Color colour = character->CharacterColor();
        colour.a = alpha;
        character->UpdateCharacterColor(colour);
    }
}

void ChangeAlphaBehaviour::Finish() {
    DoFinishSpecialLogic();
    DoMyInteractFinish();
}

void ChangeAlphaBehaviour::DoTapBehaviour() {
    // Stopping the earlier run keeps two curves from writing alpha in turn, and its finish from
    // being reported as well.
    if (_run.IsRunning()) StopCoroutine(_run);
    _run = {};
    // The coroutine is skipped here, so the end value and the finish both come inside this call.
    if (!isActiveAndEnabled()) {
        ApplyAlpha(curve.Evaluate(curve.lastTime()));
        Finish();
        return;
    }
    engine::Ref<ChangeAlphaBehaviour> self(this);
    _run = StartCoroutine(BehaviourCurve::Run(
        curve, [self](float alpha) { if (self) self->ApplyAlpha(alpha); }, [self] { if (self) self->Finish(); }));
}

}  // namespace TB::QL::Core
