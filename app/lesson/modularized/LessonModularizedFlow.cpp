/*
 * Supplies the parts that flows share: loading and clearing their modules, hiding the mascots and
 * reporting the current activity. Null entries in the module list are passed over, in loading as
 * in clearing.
 */
#include "app/lesson/modularized/LessonModularizedFlow.h"

#include "app/lesson/LessonTobrik.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/TobrikHolder.h"

namespace TB::QL::Lesson::Modularized {

// By default there is no loading screen and the task completes at once; a flow that has one
// overrides this.
engine::Task<void> LessonModularizedFlow::ShowLoadingScreen() { co_return; }

engine::Task<void> LessonModularizedFlow::LoadActivities() {
    std::vector<engine::Task<void>> loads;
    for (IModularized* module : moduleList)
        if (module) loads.push_back(module->Load());
    // Awaited in a second loop so that a slow module does not hold back the start of the next one.
    for (auto& load : loads) co_await load;
}

void LessonModularizedFlow::Clear() {
    for (IModularized* module : moduleList)
        if (module) module->Clear();
}

void LessonModularizedFlow::HideMascots(LessonUtils* utils) {
    if (!utils) return;
    for (LessonAnimalHolder* holder : {utils->TobrikHolder(), utils->NuboHolder()})
        if (auto* mascot = dynamic_cast<TobrikHolder*>(holder))
            mascot->ChangeAnimalPosition(TobrikHolder::AnimalPosition::Hide, false, tween::Ease::InOutQuad);
}

void LessonModularizedFlow::GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) {
    if (activityManager) {
        activityId = activityManager->GetCurrentActivityID();
        activityType = activityManager->GetCurrentActivityType();
    } else {
        activityId = activityType = "no activity manager";
    }
    characterId = MyCharacterID();
}

}  // namespace TB::QL::Lesson::Modularized
