#pragma once

#include <string>

#include "app/activities/InteractBehaviourTrigger.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {

class LessonAnimalHolder;

// Dresses a holder's animal in another cloth, at start when asked and whenever its chain runs;
// an animal that has not arrived yet is dressed once, when its holder reports it.
class AnimalChangeClothBehaviour : public Core::InteractBehaviourTrigger {
public:
    bool changeOnStart = false;
    engine::Ref<LessonAnimalHolder> animalHolder;
    std::string clothTexture;

    void ChangeCloth();

protected:
    void Start() override;
    void DoMyInteractLogic() override;
    void OnDestroy() override;

private:
    void OnAnimalArrived(LessonAnimalHolder* holder);
    void StopWaiting();

    engine::Ref<LessonAnimalHolder> _waitingOn;

    ENGINE_DERIVED_FIELDS(Core::InteractBehaviourTrigger, changeOnStart, animalHolder, clothTexture)
};

}  // namespace TB::QL::Lesson
