#pragma once

#include <vector>

#include "app/activities/SVGCharacterCreator.h"
#include "app/activities/TapInteractListener.h"
#include "engine/core/Routine.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Text.h"
#include "engine/vector/VectorImage.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Core {

// Fades its targets' alpha along a curve and passes control on at the curve's end; started on
// an object that is not active and enabled it jumps to the end value and passes on at once.
class ChangeAlphaBehaviour : public TapInteractListener {
public:
    std::vector<engine::Ref<engine::vector::VectorImage>> _svgImages;
    std::vector<engine::Ref<engine::vector::VectorRenderer>> svgs;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    std::vector<engine::Ref<engine::TextMesh>> texts;
    std::vector<engine::Ref<engine::ui::Text>> textsPro;
    std::vector<engine::Ref<SVGCharacter::SVGCharacterCreator>> _svgCharacters;
    // Where targets are looked for when every list is empty.
    engine::Ref<engine::GameObject> autoDetectRoot;
    engine::AnimationCurve curve;
    bool resetWhenInit = true;

    void SetSVGs(std::vector<engine::Ref<engine::vector::VectorRenderer>> value) { svgs = std::move(value); }
    void SetCurve(engine::AnimationCurve value) { curve = std::move(value); }
    void SetSvgCharacters(std::vector<engine::Ref<SVGCharacter::SVGCharacterCreator>> value) { _svgCharacters = std::move(value); }

    // Every target at the curve's value at time 0.
    void setToZeroPoint() { ApplyAlpha(curve.Evaluate(0.0f)); }
    void DoInitialize() override;

protected:
    void DoTapBehaviour() override;
    // Runs just before control is passed on.
    virtual void DoFinishSpecialLogic() {}

private:
    void ApplyAlpha(float alpha);
    void Finish();

    engine::Coroutine _run;

    ENGINE_DERIVED_FIELDS(TapInteractListener, _svgImages, svgs, sprites, texts, textsPro, _svgCharacters, autoDetectRoot,
                          curve, resetWhenInit)
};

}  // namespace TB::QL::Core
