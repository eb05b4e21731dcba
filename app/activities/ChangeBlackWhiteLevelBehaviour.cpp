/*
 * Blends a material level on a set of renderers along a curve. Initialisation gathers the
 * renderers, gives them material copies and may set a first level; a start fixes currentLevel as
 * the blend's origin and runs the curve in a coroutine.
 */
#include "app/activities/ChangeBlackWhiteLevelBehaviour.h"

#include <algorithm>

#include "app/activities/BehaviourCurve.h"

namespace TB::QL::Core {

void ChangeBlackWhiteLevelBehaviour::DoInitialize() {
    FinishListener::DoInitialize();
    if (setLevelFromChildren) RendererMaterialFloat::CollectActive(parent.get(), svgs, sprites);
    // Copies go on after the renderers are collected and before the level is written.
    RendererMaterialFloat::AttachCopies(svgGrey, svgs, sprites);
    if (setStartValueInit) RendererMaterialFloat::Set(engine::Material::LerpID(), startLevel, svgs, sprites);
}

void ChangeBlackWhiteLevelBehaviour::UpdateCurrentLevel() {
    currentLevel = RendererMaterialFloat::First(engine::Material::LerpID(), svgs, sprites);
}

void ChangeBlackWhiteLevelBehaviour::StopChange() {
    if (_run.IsRunning()) StopCoroutine(_run);
    _run = {};
}

void ChangeBlackWhiteLevelBehaviour::DoMyInteractLogic() {
    StopChange();
    if (setStartLevel) {
        currentLevel = startLevel;
    } else {
        UpdateCurrentLevel();
    }
    engine::Ref<ChangeBlackWhiteLevelBehaviour> self(this);
    _run = StartCoroutine(BehaviourCurve::Run(
        curve,
        [self](float v) {
            if (!self) return;
            // The curve runs downwards: from level 1 to 0, a value of 1 gives 1, 0.25 gives 0.25
            // and 0 gives the end level. currentLevel must stay fixed during the run, or the blend
            // would compound.
            const float level = self->currentLevel + (self->endLevel - self->currentLevel) * std::clamp(1.0f - v, 0.0f, 1.0f);
            RendererMaterialFloat::Set(engine::Material::LerpID(), level, self->svgs, self->sprites);
        },
        [self] {
            if (self) self->DoMyInteractFinish();
        }));
}

}  // namespace TB::QL::Core
