#pragma once

#include <vector>

#include "app/activities/ActivityManager.h"
#include "app/data/Character.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson::Modularized {

// The choices of a comprehensive lesson's board (one per element, in board order): a choice
// whose character is learnt already is shown turned over with its mark and takes no tap, and
// the board's tap activity needs only the choices still to do.
class ComprehensiveChosenManager : public engine::Behaviour {
public:
    struct ComprehensiveChosen {
        Core::ActivityManager* ActivityManager = nullptr;
        engine::Transform* ChosenRoot = nullptr;
        engine::Collider2D* TapCollider = nullptr;
        engine::GameObject* CoverObject = nullptr;
        engine::GameObject* CharacterObject = nullptr;
        engine::Transform* LearnedMark = nullptr;
    };

    GeneralTapActivity* _tapActivity = nullptr;
    std::vector<ComprehensiveChosen> _chosenObjects;

    // Each choice's character is the current one of its own activity manager.
    void MarkLearnedCharacter();
    // Choice i's character is characters[i]; a choice without one counts as still to do.
    void MarkLearnedCharacter(const std::vector<const Character*>& characters);

private:
    void Mark(const std::vector<int>& characterIds);
    static void ShowDone(ComprehensiveChosen& chosen);

    ENGINE_FIELDS(_tapActivity, _chosenObjects)
};

ENGINE_JSON_RECORD(ComprehensiveChosenManager::ComprehensiveChosen, ActivityManager, ChosenRoot, TapCollider, CoverObject,
                   CharacterObject, LearnedMark)

}  // namespace TB::QL::Lesson::Modularized
