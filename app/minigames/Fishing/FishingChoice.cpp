/*
 * Moves a fishing rod's hook with its line stretched to match, and drives the look of a fish
 * choice. The rod's move methods end in LocalMoveHookPosition, which sets hook and line together
 * and so keeps the line's end at the hook. For a fish, DoInit measures the bubble before DoStart
 * shrinks it, ShowBubble grows it back and PlayCorrect hides it with the character.
 */
#include "app/minigames/Fishing/FishingChoice.h"

#include "app/minigames/TapObject.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Minigame {

// _measured is set only once both line and hook exist, so a call that comes too early can be
// repeated later.
void Fishingrod::Awake() {
    if (_measured || !fishLine || !fishHook) return;
    _measured = true;
    const float length = fishHook->localPosition().y - fishLine->localPosition().y;
    // A line built with no length would make every later scale a division by zero.
    if (length != 0.0f) oriLength = length;
}

void Fishingrod::LocalMoveHookPosition(float hookLocalY, float duration) {
    if (!fishLine || !fishHook) return;
    // Measures now if Awake has not done so, since the scale below divides by oriLength.
    if (!_measured) Awake();
    const engine::Vector3 at = fishHook->localPosition();
    // Scale is the new length over the built one: with the line at 0 and the hook built at -2, a
    // move to -5 gives -5 / -2 = 2.5.
    const engine::Vector3 lineScale{1.0f, (hookLocalY - fishLine->localPosition().y) / oriLength, 1.0f};
    if (duration <= 0.0f) {
        fishHook->SetLocalPosition({at.x, hookLocalY, at.z});
        fishLine->SetLocalScale(lineScale);
        return;
    }
    Utils::TweenerDestroyHelper::Record(fishHook->gameObject(), tween::LocalMove(fishHook.get(), {at.x, hookLocalY, at.z}, duration));
    Utils::TweenerDestroyHelper::Record(fishLine->gameObject(), tween::Scale(fishLine.get(), lineScale, duration));
}

void Fishingrod::MoveHookPosition(float worldY, float duration) {
    if (!fishHook) return;
    const engine::Vector3 hook = fishHook->position();
    const float baitY = bait ? bait->localPosition().y : 0.0f;
    engine::Vector3 local{hook.x, worldY - baitY, hook.z};
    if (auto* parent = fishHook->parent()) local = parent->InverseTransformPoint(local);
    LocalMoveHookPosition(local.y, duration);
}

// The target is one unit below the line's world position, not the world's zero.
void Fishingrod::MoveHookToZero(float duration) {
    if (fishLine) MoveHookPosition(fishLine->position().y - 1.0f, duration);
}

// The fraction is the share of the current length that remains: with the line at 0 and the hook at
// -4, 0.25 brings the hook to -1. Repeated calls shorten what the last one left.
void Fishingrod::PullUp(float fraction, float duration) {
    if (!fishLine || !fishHook) return;
    const float line = fishLine->localPosition().y;
    LocalMoveHookPosition(line + (fishHook->localPosition().y - line) * fraction, duration);
}

void FishingChoice::SetData(const ChoiceData& data) {
    ChoiceRenderer::SetData(data);
    // A fish without a character takes no taps, and DoStart hides it as well.
    if (auto* tap = GetComponent<TapObject>()) tap->SetEnabled(data.Character != nullptr);
}

void FishingChoice::DoInit() {
    // Must come before DoStart, which sets the bubble to zero; read afterwards, ShowBubble would
    // grow it to nothing.
    if (Bubble) bubbleOriginScale = Bubble->localScale();
    DoStart();
}

void FishingChoice::DoStart() {
    if (choiceData.Character && svgCharacterTextMesh) svgCharacterTextMesh->SetText(choiceData.Character->CharacterName);
    if (FishModel) FishModel->SetActive(true);
    if (svgCharacterTextMesh) svgCharacterTextMesh->gameObject()->SetActive(true);
    gameObject()->SetActive(choiceData.Character != nullptr);
    if (Bubble) Bubble->SetLocalScale(engine::Vector3::zero());
}

void FishingChoice::ShowBubble() {
    if (Bubble) Utils::TweenerDestroyHelper::Record(Bubble->gameObject(), tween::Scale(Bubble.get(), bubbleOriginScale, 0.5f).SetEase(tween::Ease::OutBack));
}

void FishingChoice::PlayCorrect() {
    if (svgCharacterTextMesh) svgCharacterTextMesh->gameObject()->SetActive(false);
    if (Bubble) Utils::TweenerDestroyHelper::Record(Bubble->gameObject(), tween::Scale(Bubble.get(), engine::Vector3::zero(), 0.5f).SetEase(tween::Ease::InBack));
}

}  // namespace TB::QL::Minigame
