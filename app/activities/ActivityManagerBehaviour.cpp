/*
 * Runs a nested ActivityManager as one step of a behaviour chain and turns its two callbacks into
 * this behaviour's events. DoMyInteractLogic starts the run, the main callback leads to
 * HandleMainFinished and the end of the run to HandleAllFinished. Both handlers consult IsRadical,
 * which picks the one of them that raises the main event.
 */
#include "app/activities/ActivityManagerBehaviour.h"

#include "app/activities/BehaviourLinks.h"
#include "app/data/CharacterDictionary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace TB::QL::Core {

namespace {
using TB::QL::CharacterDictionary;
}

bool ActivityManagerBehaviour::IsRadical() const {
    const ActivityManager* manager = activityManager.get();
    return manager && CharacterDictionary::IsType(manager->CurrentCharacterId(), CharacterDictionary::CharacterType::Radical);
}

void ActivityManagerBehaviour::DoMyInteractLogic() {
    ActivityManager* manager = activityManager.get();
    // Without a manager the chain still goes on, but neither event is raised and nothing is
    // unloaded or deleted.
    if (!manager) {
        DoMyInteractFinish();
        return;
    }
    engine::Ref<ActivityManagerBehaviour> self(this);
    manager->BeginActivity(
        [self] {
            if (self) self->HandleAllFinished();
        },
        [self] {
            if (self) self->HandleMainFinished();
        });
}

void ActivityManagerBehaviour::HandleMainFinished() {
    if (IsRadical()) return;
    OnMainActivityFinish.Invoke(activityManager ? activityManager->CurrentCharacterId() : 0, false);
}

void ActivityManagerBehaviour::HandleAllFinished() {
    const int characterId = activityManager ? activityManager->CurrentCharacterId() : 0;
    // HandleMainFinished stayed silent for a radical, so the main event is raised here, still
    // ahead of the all-finished one.
    if (IsRadical()) OnMainActivityFinish.Invoke(characterId, false);
    OnAllActivitiesFinished.Invoke(characterId, false);
    for (const auto& holder : animalHoldersToUnload)
        if (holder) BehaviourLinks::UnloadLessonAnimal(holder.get());
    // The deletion is started, not awaited, so control passes on before the assets are gone.
    StartCoroutine(DeleteAssets());
    DoMyInteractFinish();
}

engine::Routine ActivityManagerBehaviour::DeleteAssets() {
    co_await engine::NextFrame();
    if (_deleteDelay > 0.0f) co_await engine::WaitForSeconds(_deleteDelay);
    for (const auto& asset : _assetsToDelete)
        if (asset) engine::Destroy(asset.get());
}

}  // namespace TB::QL::Core
