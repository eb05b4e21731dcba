#pragma once

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/activities/RendererMaterialFloat.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"

namespace TB::QL::Core {

// Drives the grey level "_Lerp" of its renderers' own materials from the level at the start
// towards endLevel by 1 − the curve's value, and passes control on at the curve's end.
class ChangeBlackWhiteLevelBehaviour : public InteractBehaviourTrigger {
public:
    // A material resource with the "_Lerp" property; each renderer gets a copy.
    engine::AssetRef svgGrey;
    bool setLevelFromChildren = false;
    engine::Ref<engine::Transform> parent;
    RendererMaterialFloat::Svgs svgs;
    RendererMaterialFloat::Sprites sprites;
    engine::AnimationCurve curve;
    bool setStartLevel = false;
    float startLevel = 1.0f;
    float endLevel = 0.0f;
    float currentLevel = 1.0f;
    bool setStartValueInit = false;

    // Reads the level the renderers have now.
    void UpdateCurrentLevel();
    void StopChange();

    void DoInitialize() override;

protected:
    void DoMyInteractLogic() override;

private:
    engine::Coroutine _run;

    ENGINE_DERIVED_FIELDS(InteractBehaviourTrigger, svgGrey, setLevelFromChildren, parent, svgs, sprites, curve,
                          setStartLevel, startLevel, endLevel, currentLevel, setStartValueInit)
};

}  // namespace TB::QL::Core
