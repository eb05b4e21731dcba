#pragma once

#include <vector>

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Fields.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson::Modularized {

// Steps through a set of photos, one shown at a time, each start showing the next (wrapping
// round) with a puff. Main thread only.
class ShowPhotoBehaviour : public Core::InteractBehaviourTrigger {
public:
    Utils::EffectPlayer* _effectPlayer = nullptr;
    std::vector<engine::vector::VectorRenderer*> photoRenderList;

    int CurrentIndex() const { return currentIndex; }
    // Only the photo at `index` is shown.
    void Show(int index, bool withTransition);

protected:
    void DoMyInteractLogic() override;

private:
    int currentIndex = 0;

    ENGINE_DERIVED_FIELDS(Core::InteractBehaviourTrigger, _effectPlayer, photoRenderList)
};

}  // namespace TB::QL::Lesson::Modularized
