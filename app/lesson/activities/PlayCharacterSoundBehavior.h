#pragma once

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/lesson/ILessonSetup.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// A behaviour that speaks a character when its turn in the chain comes, and goes on at once
// without waiting for the sound. A character set in the content wins over the sector's. Main
// thread only.
class PlayCharacterSoundBehavior : public Core::InteractBehaviourTrigger, public ILessonSetup {
public:
    int overrideCharacterID = -1;

    void Setup(int characterID) override {
        if (overrideCharacterID < 0) overrideCharacterID = characterID;
    }
    void ForceSetup(int characterID) override { overrideCharacterID = characterID; }

protected:
    void DoMyInteractLogic() override;

private:
    ENGINE_DERIVED_FIELDS(Core::InteractBehaviourTrigger, overrideCharacterID)
};

}  // namespace TB::QL::Lesson
