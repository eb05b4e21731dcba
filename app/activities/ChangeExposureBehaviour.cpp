/*
 * Writes a curve's value straight into a material property of its renderers. Initialisation
 * gathers the renderers, gives them material copies and may set a first strength; a start runs the
 * curve in a coroutine, and a break or a new start stops it.
 */
#include "app/activities/ChangeExposureBehaviour.h"

#include "app/activities/BehaviourCurve.h"

namespace TB::QL::Core {

void ChangeExposureBehaviour::DoInitialize() {
    FinishListener::DoInitialize();
    _exposureId = engine::Material::PropertyToID("_Exposure");
    if (setStrengthForChildren) RendererMaterialFloat::CollectActive(parent.get(), svgs, sprites);
    // The copies must be in place before startStrength is written to them.
    RendererMaterialFloat::AttachCopies(svgExposure, svgs, sprites);
    if (setStartValueInit) RendererMaterialFloat::Set(_exposureId, startStrength, svgs, sprites);
}

void ChangeExposureBehaviour::UpdateCurrentStrength() {
    _currentStrength = RendererMaterialFloat::First(engine::Material::PropertyToID("_Exposure"), svgs, sprites);
}

void ChangeExposureBehaviour::StopChange() {
    if (_run.IsRunning()) StopCoroutine(_run);
    _run = {};
}

void ChangeExposureBehaviour::DoMyInteractLogic() {
    StopChange();
    // The id is 0 until looked up, so a start does not depend on initialisation for it.
    _exposureId = engine::Material::PropertyToID("_Exposure");
    if (setStartStrength) {
        _currentStrength = startStrength;
    } else {
        UpdateCurrentStrength();
    }
    engine::Ref<ChangeExposureBehaviour> self(this);
    _run = StartCoroutine(BehaviourCurve::Run(
        curve,
        [self](float v) {
            if (!self) return;
            // The curve's value is absolute: 1.5 sets 1.5 whatever the strength before. The value
            // chosen at the start holds only until this first step.
            self->_currentStrength = v;
            RendererMaterialFloat::Set(self->_exposureId, v, self->svgs, self->sprites);
        },
        [self] {
            if (self) self->DoMyInteractFinish();
        }));
}

void ChangeExposureBehaviour::BreakBehaviour() {
    InteractBehaviourTrigger::BreakBehaviour();
    // Stopping the run also keeps its finish from being reported after the break.
    StopChange();
}

}  // namespace TB::QL::Core
