/*
 * A tap starts the flash, the voice or both, and one of two paths reports the finish: Fade when
 * there is a flash, a delayed call when there is none. SetupCharacter prepares what both need: the
 * character, its resting scale, the renderers and the flash length. The growth tween and the Fade
 * routine share that length, so they end together.
 */
#include "app/lesson/activities/ShowCharacterBehaviour.h"

#include "app/activities/SVGCharacterCreator.h"
#include "app/data/CharacterDictionary.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson {

const engine::AnimationCurve& ShowCharacterBehaviour::Curve() {
    // The last key's time becomes the duration in SetupCharacter, so moving it from 1.3 also
    // changes how long the growth and the fade run.
    static const engine::AnimationCurve curve{{0.0f, 0.0f, 0.0f, 3.0f}, {0.3f, 1.0f}, {1.0f, 1.0f}, {1.3f, 0.0f, -1.5f, 0.0f}};
    return curve;
}

void ShowCharacterBehaviour::Setup(int characterID) { SetupCharacter(overrideCharacterID >= 1 ? overrideCharacterID : characterID); }

void ShowCharacterBehaviour::ForceSetup(int characterID) {
    // Stored as the override, so a later Setup(7) after ForceSetup(3) still shows 3. A value below
    // 1 applies to this call only, since Setup then takes its own argument again.
    overrideCharacterID = characterID;
    SetupCharacter(characterID);
}

void ShowCharacterBehaviour::SetupCharacter(int characterID) {
    if (!SvgCharacter) SvgCharacter = GetComponentInChildren<SVGCharacter::SVGCharacterCreator>(true);
    myCharacter = nullptr;
    const bool found = CharacterDictionary::GetCharacter(characterID, myCharacter);
    if (SvgCharacter) {
        if (found && myCharacter) {
            DelayInvoker::Instance()->StartCoroutine(SvgCharacter->Setup(myCharacter->VisualAsset, "", true, {}));
        }
        originalScale = SvgCharacter->transform()->localScale();
        SvgCharacter->gameObject()->SetActive(false);
    }
    renderers = GetComponentsInChildren<engine::vector::VectorRenderer>(true);
    const auto& keys = Curve().keys;
    duration = keys.empty() ? 0.0f : keys.back().time;
}

void ShowCharacterBehaviour::ToggleVisuals(bool on) {
    if (SvgCharacter) SvgCharacter->gameObject()->SetActive(on);
    for (auto* renderer : renderers)
        if (renderer) renderer->gameObject()->SetActive(on);
}

void ShowCharacterBehaviour::ApplyAlpha(float alpha) {
    for (auto* renderer : renderers) {
        if (!renderer) continue;
        engine::Color color = renderer->color();
        color.a = alpha;
        renderer->SetColor(color);
    }
    if (SvgCharacter) {
        engine::Color color = SvgCharacter->CharacterColor();
        color.a = alpha;
        SvgCharacter->UpdateCharacterColor(color);
    }
}

void ShowCharacterBehaviour::DoTapBehaviour() {
    const bool flash = type != PlayType::OnlyVO;
    const bool voice = type != PlayType::NoVO;
    if (flash) {
        if (SvgCharacter) {
            engine::Transform* shown = SvgCharacter->transform();
            // A tap during a flash starts over from the resting scale; without the reset the
            // picture would begin partly grown.
            tween::Kill(shown);
            shown->SetLocalScale(originalScale);
            tween::Scale(shown, originalScale * 1.2f, duration);
        }
        // Two fades at once would both write the alpha, and the earlier one would hide the visuals
        // in the middle of the new flash.
        StopCoroutine(_fade);
        _fade = StartCoroutine(Fade());
    }
    if (voice && myCharacter) myCharacter->PlaySound();
    if (!flash) {
        // With no fade to end the tap, the finish comes after a fixed second, whatever the length
        // of the voice.
        engine::Ref<ShowCharacterBehaviour> self(this);
        DelayInvoker::Invoke(this, 1.0f, [self] {
            if (self) self->DoMyInteractFinish();
        });
    }
}

engine::Routine ShowCharacterBehaviour::Fade() {
    ToggleVisuals(true);
    // Set before the first wait, so the visuals do not appear for a frame with the alpha of an
    // earlier flash.
    ApplyAlpha(0.0f);
    float time = 0.0f;
    while (time < duration) {
        co_await engine::NextFrame();
        time += engine::Time::deltaTime();
        ApplyAlpha(Curve().Evaluate(time));
    }
    ToggleVisuals(false);
    DoMyInteractFinish();
}

void ShowCharacterBehaviour::OnDestroy() {
    // The tween runs on the character's transform rather than on this behaviour, so it has to be
    // stopped separately.
    if (SvgCharacter) tween::Kill(SvgCharacter->transform());
    Core::TapInteractListener::OnDestroy();
}

}  // namespace TB::QL::Lesson
