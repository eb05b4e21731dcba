#pragma once

#include "app/activities/TimelineSoundPlayer.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/modularized/IModularized.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson::Modularized {

class TeachingModule;

// The sub flow's teaching: a copy of the character's teaching template under the module, wired
// to the lesson's utilities and the flow's timeline sound player.
class ModularizedTeaching : public engine::Behaviour, public IModularized {
public:
    LessonUtilsHolder* holder = nullptr;
    Core::TimelineSoundPlayer* soundPlayer = nullptr;

    // An empty template leaves the module empty; one that cannot be made is a failure.
    void Setup(const engine::AssetRef& teachingTemplate);
    // A copy of a module already in the scene (how a teaching template is tried out on its own).
    void Setup(const TeachingModule& sceneModule);
    engine::Task<void> Load() override { co_return; }
    void Clear() override;
    TeachingModule* Module() const { return myModule; }

private:
    void Adopt(engine::GameObject* made, const std::string& name);

    TeachingModule* myModule = nullptr;

    ENGINE_FIELDS(holder, soundPlayer)
};

}  // namespace TB::QL::Lesson::Modularized
