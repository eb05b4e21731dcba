#pragma once

#include <vector>

#include "app/activities/SVGAnimator.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/activities/TimelineMonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Core {

// Vector pictures from a timeline: a clip's start plays every listed animator's first clip from
// its start; its evaluate value becomes the alpha of every listed renderer and character.
// Entries that are gone are dropped from the lists.
class TimelineSVGAnimator : public TimelineMonoBehaviour {
public:
    std::vector<engine::Ref<SVGAnimator>> animators;
    std::vector<engine::Ref<engine::vector::VectorRenderer>> renders;
    std::vector<engine::Ref<SVGCharacter::SVGCharacterCreator>> _svgCharacterCreators;

    static void SetAlpha(engine::vector::VectorRenderer* renderer, float a);

    void OnStart(const std::string& eventName, const std::string& eventParam) override;
    void OnEvaluate(const std::string& eventName, const std::string& eventParam, float lerp) override;

private:
    ENGINE_DERIVED_FIELDS(TimelineMonoBehaviour, animators, renders, _svgCharacterCreators)
};

}  // namespace TB::QL::Core
