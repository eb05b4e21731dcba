#pragma once

#include "app/activities/SVGCharacterCreator.h"
#include "app/activities/TapChecker.h"
#include "app/data/Character.h"
#include "app/data/GraspStatus.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace TB::QL {

// One card of a challenge's review time: the character's glyph, and a tick (Grasp) or a cross
// (NotGrasp) from the child "Tick" and "Cross" once the card shows its status. Its grasp states
// are stored per character in the lesson progress. Main thread only.
class ReviewTapObject : public engine::Behaviour {
public:
    using GraspStatus = QL::GraspStatus;

    GraspStatus status = GraspStatus::NotReview;
    Character character;
    engine::Ref<SVGCharacter::SVGCharacterCreator> SVGCharacter;
    engine::Ref<QL::Core::TapChecker> tapChecker;

    void Init(const Character& value, GraspStatus recorded);
    // Shows the tick and the cross for `status`.
    void SetStatus();
    void HideSignal();
    void DeleteRecord() { status = GraspStatus::NotReview; }

private:
    engine::Ref<engine::GameObject> _tick;
    engine::Ref<engine::GameObject> _cross;

    ENGINE_FIELDS(SVGCharacter)
};

}  // namespace TB::QL
