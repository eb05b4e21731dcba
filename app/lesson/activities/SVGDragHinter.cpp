/*
 * Pulses a highlight by tweening two numbers and writing them into each renderer's material.
 * StartHint builds everything on its first call through Initialize; from then on the sequence
 * drives Apply, which keeps the current strength and contrast and passes them to the renderers
 * that still exist. StopHint pauses the sequence and OnDestroy kills it.
 */
#include "app/lesson/activities/SVGDragHinter.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/graphics/Material.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Shortcuts.h"

namespace Quillora::Common {

void SVGDragHinter::RegisterMaterial() {
    auto material = std::make_shared<engine::Material>(MaterialPath);
    material->SetFloat("_Strength", 0.0f);
    material->SetFloat("_Contrast", 1.0f);
    engine::Material::Register(MaterialPath, std::move(material));
}

void SVGDragHinter::Initialize() {
    _initialized = true;
    _strengthId = engine::Material::PropertyToID("_Strength");
    _contrastId = engine::Material::PropertyToID("_Contrast");
    const auto highlight = engine::Material::Load(MaterialPath);
    for (auto* renderer : gameObject()->GetComponentsInChildren<engine::vector::VectorRenderer>(true)) {
        // The copy starts from what the renderer draws with, so its tint and texture stay.
        engine::Material copy = renderer->sharedMaterial() ? *renderer->sharedMaterial() : engine::Material();
        if (highlight) {
            copy.CopyPropertiesFromMaterial(*highlight);
            copy.SetName(highlight->name());
        }
        renderer->SetMaterial(copy);
        _renderers.emplace_back(renderer);
    }
    // Needs the property ids and the renderer list from above, and gives the tweens their plain
    // starting values.
    Apply(0.0f, 1.0f);
    engine::Ref<SVGDragHinter> self(this);
    // Each tween changes one value and passes the other through as it stands, so the two can run
    // together without undoing each other.
    const auto strength = tween::To([self] { return self ? self->_strength : 0.0f; },
                                    [self](float value) {
                                        if (self) self->Apply(value, self->_contrast);
                                    },
                                    HighlightStrength, HintTime)
                              .SetEase(tween::Ease::InOutSine);
    const auto contrast = tween::To([self] { return self ? self->_contrast : 1.0f; },
                                    [self](float value) {
                                        if (self) self->Apply(self->_strength, value);
                                    },
                                    HighlightContrast, HintTime)
                              .SetEase(tween::Ease::InOutSine);
    // One pass is 0.1 seconds of rest and 1 second of both tweens, and Yoyo plays the next one
    // backwards, so a full swing up and down takes 2.2 seconds.
    _sequence = tween::NewSequence()
                    .AppendInterval(HintInterval)
                    .Append(strength)
                    .Join(contrast)
                    .SetLoops(-1, tween::LoopType::Yoyo)
                    .SetAutoKill(false)
                    .SetTarget(this);
}

void SVGDragHinter::StartHint() {
    if (!_initialized) {
        Initialize();
        return;
    }
    if (!_sequence.IsPlaying()) _sequence.Restart();
}

void SVGDragHinter::StopHint() {
    // Paused first, so no later tween step overwrites the plain values.
    _sequence.Pause();
    Apply(0.0f, 1.0f);
}

void SVGDragHinter::Apply(float strength, float contrast) {
    _strength = strength;
    _contrast = contrast;
    for (const auto& renderer : _renderers) {
        if (!renderer) continue;
        auto* material = renderer->material();
        material->SetFloat(_strengthId, strength);
        material->SetFloat(_contrastId, contrast);
    }
}

void SVGDragHinter::OnDestroy() {
    // The sequence loops without end and does not kill itself, so it is ended here.
    _sequence.Kill();
    engine::Behaviour::OnDestroy();
}

}  // namespace Quillora::Common
