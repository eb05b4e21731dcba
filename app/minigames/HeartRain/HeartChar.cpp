/*
 * Switches a heart between its two looks and runs the tweens that go with them. DoAnimation sets
 * the look first; the wrong one goes back to normal by itself, while the normal one is the burst
 * that ends the heart.
 */
#include "app/minigames/HeartRain/HeartChar.h"

#include "engine/core/Object.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Shortcuts.h"

void HeartChar::SetChar(const std::string& text) {
    if (textChar) textChar->SetText(text);
}

void HeartChar::SetFacade(eType type) {
    if (wrongHeart) wrongHeart->SetActive(type == eType::Wrong);
    if (normalHeart) normalHeart->SetActive(type == eType::Normal);
}

void HeartChar::DoAnimation(eType type) {
    SetFacade(type);
    if (type == eType::Wrong) {
        if (!normalHeart) return;
        const engine::Ref<HeartChar> self(this);
        // On a normal heart already at scale 1 this tween changes no size and serves as a 0.45 s
        // timer before the normal look returns.
        tweenScale = tween::Scale(normalHeart->transform(), 1.0f, WrongScaleTime).OnComplete([self] {
            if (self) self->SetFacade(eType::Normal);
        });
        return;
    }
    if (type != eType::Normal) return;
    auto* renderer = normalHeart ? normalHeart->GetComponentInChildren<engine::vector::VectorRenderer>(true) : nullptr;
    tweenScale = tween::Scale(transform(), BurstScale, BurstTime);
    if (!renderer) return;
    const engine::Ref<engine::vector::VectorRenderer> fading(renderer);
    engine::Color opaque = renderer->color();
    // Starts the fade from full alpha, whatever the renderer had before.
    opaque.a = 1.0f;
    renderer->SetColor(opaque);
    const engine::Ref<HeartChar> self(this);
    // The getter, setter and completion test their Refs because they run on later frames, when the
    // object may be gone. Destroying the heart hangs on the end of this fade, which lasts as long
    // as the growth.
    tweenColor = tween::ToAlpha([fading] { return fading ? fading->color() : engine::Color::clear(); },
                                [fading](engine::Color color) {
                                    if (fading) fading->SetColor(color);
                                },
                                0.0f, BurstTime)
                     .OnComplete([self] {
                         if (self) engine::Destroy(self->gameObject());
                     });
}

void HeartChar::OnDestroy() {
    if (tweenColor.IsActive()) tweenColor.Kill();
    if (tweenScale.IsActive()) tweenScale.Kill();
}
