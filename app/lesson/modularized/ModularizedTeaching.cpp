#include "app/lesson/modularized/ModularizedTeaching.h"

#include <stdexcept>

#include "app/activities/TimelineSoundPlayer.h"
#include "app/lesson/modularized/TeachingModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"

namespace TB::QL::Lesson::Modularized {

void ModularizedTeaching::Setup(const engine::AssetRef& teachingTemplate) {
    Clear();
    if (teachingTemplate.empty()) return;
    const engine::Prefab* prefab =
        teachingTemplate.source == engine::AssetRef::Source::Resource ? engine::Resources::LoadPrefab(teachingTemplate.path) : nullptr;
    engine::GameObject* made = prefab ? prefab->Instantiate(transform()) : nullptr;
    if (!made) throw std::runtime_error("the teaching template " + teachingTemplate.path + " could not be made");
    myModule = made->GetComponent<TeachingModule>();
    if (!myModule) {
        engine::Destroy(made);
        throw std::runtime_error("the teaching template " + teachingTemplate.path + " holds no TeachingModule");
    }
    myModule->Setup(holder, soundPlayer);
}

void ModularizedTeaching::Clear() {
    if (!myModule) return;
    myModule->Clear();
    engine::Destroy(myModule->gameObject());
    myModule = nullptr;
}

}  // namespace TB::QL::Lesson::Modularized
