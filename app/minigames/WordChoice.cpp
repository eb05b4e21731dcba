/*
 * Shows the choice's character at the start and plays its answer feedback, keeping the shake so
 * that it can be stopped.
 */
#include "app/minigames/WordChoice.h"

#include "app/utils/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Minigame {

void WordChoice::DoStart() {
    IsActive = true;
    if (svgCharacterTextMesh && choiceData.Character) svgCharacterTextMesh->SetText(choiceData.Character->CharacterName);
}

void WordChoice::PlayCorrect() {
    if (auto* effect = gameObject()->GetComponentInChildren<Utils::EffectPlayer>(true)) effect->Play();
}

void WordChoice::PlayWrong() {
    if (tweenShake.IsActive()) tweenShake.Kill();
    // A shake cut short can leave the object tilted, and the next one must start from the upright
    // rotation.
    transform()->SetLocalRotation(engine::Quaternion::identity());
    tweenShake = tween::ShakeRotation(transform(), 0.5f, {0.0f, 0.0f, 10.0f}, 20, 90.0f);
}

void WordChoice::OnDestroy() {
    if (tweenShake.IsActive()) tweenShake.Kill();
}

}  // namespace TB::QL::Minigame
