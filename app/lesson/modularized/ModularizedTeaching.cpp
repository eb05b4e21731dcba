/*
 * Keeps at most one copied teaching module under this object, made from a prefab or from a module
 * in the scene. Both ways clear the former copy first and end in Adopt, which checks the new one
 * and wires it up.
 */
#include "app/lesson/modularized/ModularizedTeaching.h"

#include <stdexcept>

#include "app/activities/TimelineSoundPlayer.h"
#include "app/lesson/modularized/TeachingModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"

namespace TB::QL::Lesson::Modularized {

void ModularizedTeaching::Setup(const engine::AssetRef& teachingTemplate) {
    Clear();
    if (teachingTemplate.empty()) return;
    // Only a Resource reference is loaded; any other source gives no prefab and ends in the same
    // exception as a failed load.
    const engine::Prefab* prefab =
        teachingTemplate.source == engine::AssetRef::Source::Resource ? engine::Resources::LoadPrefab(teachingTemplate.path) : nullptr;
    engine::GameObject* made = prefab ? prefab->Instantiate(transform()) : nullptr;
    if (!made) throw std::runtime_error("the teaching template " + teachingTemplate.path + " could not be made");
    Adopt(made, teachingTemplate.path);
}

void ModularizedTeaching::Setup(const TeachingModule& sceneModule) {
    Clear();
    engine::GameObject* made = engine::Instantiate(sceneModule.gameObject(), transform());
    made->SetName(sceneModule.gameObject()->name());
    Adopt(made, made->name());
}

void ModularizedTeaching::Adopt(engine::GameObject* made, const std::string& name) {
    myModule = made->GetComponent<TeachingModule>();
    if (!myModule) {
        // The copy already hangs under this object while myModule is null, so Clear wouldn't find
        // it; it has to be destroyed before the throw.
        engine::Destroy(made);
        throw std::runtime_error("the teaching template " + name + " holds no TeachingModule");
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
