#pragma once

#include <vector>

#include "app/activities/ActivityManager.h"
#include "app/activities/InteractBehaviourTrigger.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace TB::QL::Core {

// Runs a nested activity manager (found and prepared beforehand) as one behaviour: raises
// OnMainActivityFinish when its main activity ends (for a radical only once all have ended) and
// OnAllActivitiesFinished at the end, unloads the listed mascots, deletes the listed objects a
// frame (and _deleteDelay seconds) later, and passes control on.
class ActivityManagerBehaviour : public InteractBehaviourTrigger {
public:
    // Character id, used skip (always false from here).
    engine::Event<int, bool> OnMainActivityFinish;
    engine::Event<int, bool> OnAllActivitiesFinished;

    engine::Ref<ActivityManager> activityManager;
    // The lesson's mascot holders.
    std::vector<engine::Ref<engine::Component>> animalHoldersToUnload;
    std::vector<engine::Ref<engine::GameObject>> _assetsToDelete;
    float _deleteDelay = 0.0f;

protected:
    void DoMyInteractLogic() override;

private:
    bool IsRadical() const;
    void HandleMainFinished();
    void HandleAllFinished();
    engine::Routine DeleteAssets();

    ENGINE_DERIVED_FIELDS(InteractBehaviourTrigger, activityManager, animalHoldersToUnload, _assetsToDelete, _deleteDelay)
};

}  // namespace TB::QL::Core
