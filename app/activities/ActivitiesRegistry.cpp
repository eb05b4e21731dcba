#include "app/activities/ActivitiesRegistry.h"

#include "app/activities/ActivityLoader.h"
#include "app/activities/ActivityManager.h"
#include "app/activities/AutoBehaviourTrigger.h"
#include "app/activities/HideSkipCharacterActivity.h"
#include "app/activities/InteractBehaviourTrigger.h"
#include "app/activities/RapidTapInteract.h"
#include "app/activities/TapChecker.h"
#include "app/activities/TapCheckerWithLayer.h"
#include "app/activities/TapInteract.h"
#include "app/activities/TapInteractList.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL::Core {

void ActivitiesRegistry::RegisterTypes() {
    using engine::TypeRegistry;
    // A world that has them already keeps them.
    if (TypeRegistry::Find(typeid(ActivityManager))) return;
    TypeRegistry::Register<ActivityManager>("ActivityManager");
    TypeRegistry::Register<ActivityLoader>("ActivityLoader");
    TypeRegistry::Register<HideSkipCharacterActivity>("HideSkipCharacterActivity");
    TypeRegistry::Register<InteractBehaviourTrigger>("InteractBehaviourTrigger");
    TypeRegistry::Register<TapInteract>("TapInteract");
    TypeRegistry::Register<RapidTapInteract>("RapidTapInteract");
    TypeRegistry::Register<AutoBehaviourTrigger>("AutoBehaviourTrigger");
    TypeRegistry::Register<TapInteractList>("TapInteractList");
    TypeRegistry::Register<TapChecker>("TapChecker");
    TypeRegistry::Register<TapCheckerWithLayer>("TapCheckerWithLayer");
}

}  // namespace TB::QL::Core
