#pragma once

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/activities/RendererMaterialFloat.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"

namespace TB::QL::Core {

// Drives the "_Exposure" of its renderers' own materials along a curve (the curve gives the
// exposure itself) and passes control on at the curve's end.
class ChangeExposureBehaviour : public InteractBehaviourTrigger {
public:
    // A material resource with the "_Exposure" property; each renderer gets a copy.
    engine::AssetRef svgExposure;
    bool setStrengthForChildren = false;
    engine::Ref<engine::Transform> parent;
    RendererMaterialFloat::Svgs svgs;
    RendererMaterialFloat::Sprites sprites;
    engine::AnimationCurve curve;
    bool setStartStrength = false;
    float startStrength = 1.0f;
    float endStrength = 1.0f;
    bool setStartValueInit = false;

    float CurrentStrength() const { return _currentStrength; }
    // Reads the strength the renderers have now.
    void UpdateCurrentStrength();
    void StopChange();

    void DoInitialize() override;
    void BreakBehaviour() override;

protected:
    void DoMyInteractLogic() override;

private:
    engine::Coroutine _run;
    float _currentStrength = 1.0f;
    int _exposureId = 0;

    ENGINE_DERIVED_FIELDS(InteractBehaviourTrigger, svgExposure, setStrengthForChildren, parent, svgs, sprites, curve,
                          setStartStrength, startStrength, endStrength, setStartValueInit)
};

}  // namespace TB::QL::Core
