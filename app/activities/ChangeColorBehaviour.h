#pragma once

#include <vector>

#include "app/activities/SVGCharacterCreator.h"
#include "app/activities/TapInteractListener.h"
#include "engine/core/Routine.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/AnimationCurve.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Core {

// Blends its targets' colour from a start colour (its own, or what the first target has at the
// start) to endColor by a curve's value, and passes control on at the curve's end.
class ChangeColorBehaviour : public TapInteractListener {
public:
    std::vector<engine::Ref<engine::vector::VectorRenderer>> svgs;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    std::vector<engine::Ref<SVGCharacter::SVGCharacterCreator>> _characters;
    std::vector<engine::Ref<engine::TextMesh>> texts;
    engine::AnimationCurve curve;
    bool setStartColor = true;
    engine::Color startColor = engine::Color::white();
    engine::Color endColor = engine::Color::white();

    const std::vector<engine::Ref<engine::vector::VectorRenderer>>& SVGs() const { return svgs; }
    void SetSVGs(std::vector<engine::Ref<engine::vector::VectorRenderer>> value) { svgs = std::move(value); }
    const std::vector<engine::Ref<SVGCharacter::SVGCharacterCreator>>& Characters() const { return _characters; }
    void SetCharacters(std::vector<engine::Ref<SVGCharacter::SVGCharacterCreator>> value) { _characters = std::move(value); }

    void StopChange();
    // Every target back to startColor.
    void ResetColor() { ApplyColor(startColor); }

protected:
    void DoTapBehaviour() override;

private:
    engine::Color CurrentColor() const;
    void ApplyColor(const engine::Color& colour);

    engine::Coroutine _run;
    engine::Color _runStartColor;

    ENGINE_DERIVED_FIELDS(TapInteractListener, svgs, sprites, _characters, texts, curve, setStartColor, startColor, endColor)
};

}  // namespace TB::QL::Core
