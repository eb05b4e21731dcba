#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/activities/TimelineMonoBehaviour.h"
#include "app/lesson/LessonAnimalType.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace TB::QL::Lesson {

class LessonAnimal;

// The placeholder of one mascot animal. At run time it loads the animal from remote content,
// makes it its child and from then on plays its animations. Templates that several holders
// need are loaded once and shared: `prefabCache` keeps one template per type (an empty entry
// while some holder is loading it) and a count of the live instances made from it; the last
// instance to go hands the template back. Main thread only.
class LessonAnimalHolder : public Core::TimelineMonoBehaviour {
public:
    struct ItemAttachHelper {
        AnimalSlotType SlotToAttach = AnimalSlotType::Hat;
        engine::Ref<engine::Transform> Item;
    };

    // Where new instances appear, out of view, before they are placed.
    static constexpr engine::Vector3 AnimalLoadPosition{-100.0f, -100.0f, -100.0f};
    // How often a holder looks again at a template another holder is loading.
    static constexpr float CachePollSeconds = 0.025f;

    static std::map<LessonAnimalType, engine::Ref<engine::GameObject>>& prefabCache();
    // The live instances made from the cached template of that type (0 when none).
    static int InstanceCount(LessonAnimalType type);
    // The content address of an animal.
    static std::string AnimalAddress(LessonAnimalType type, bool lite);

    engine::Event<LessonAnimalHolder*> OnAnimalInstantiateFinish;

    LessonAnimalType Type = LessonAnimalType::Tobrik;
    std::vector<ItemAttachHelper> itemsToAttach;

    bool AnimalInstantiateFinished() const { return _animalInstantiateFinished; }
    LessonAnimalType AnimalType() const { return Type; }
    LessonAnimal* Animal() const;

    // Loads the animal by direct instantiation; nothing when the holder has one. A load that
    // makes no animal ends the routine with its error (the awaiting routine sees it) and leaves
    // the holder empty.
    engine::Routine LoadAnimal(bool forceLoadLiteAnimal);
    // Loads the animal through the shared template cache. A holder that has its animal, or is
    // loading it, answers that one animal: it never makes a second. Fails when no template
    // comes, also for holders that were waiting for another holder's load of the type.
    engine::Task<LessonAnimal*> LoadAnimalAsync(bool forceLoadLiteAnimal);
    void UnloadAnimal();
    // Takes the animal as its own: set-up, items, the loaded logic, then the announcement.
    void InitializeAnimal(LessonAnimal* animal);

    virtual void PlayAnimalAnimation(const std::string& animation);
    void Turn(bool right);
    bool IsFacingRight() const;

    void OnStart(const std::string& eventName, const std::string& eventParam) override;

protected:
    virtual void DoTobrikLoadedLogic() {}
    void OnDestroy() override;

private:
    engine::Task<LessonAnimal*> LoadThroughCache(bool lite);

    engine::Ref<LessonAnimal> _animal;
    bool _animalInstantiateFinished = false;
    bool _instantiatedFromTemplate = false;
    std::optional<engine::Task<LessonAnimal*>> _cacheLoad;

    ENGINE_FIELDS(Type, itemsToAttach)
};

ENGINE_JSON_RECORD(LessonAnimalHolder::ItemAttachHelper, SlotToAttach, Item)

}  // namespace TB::QL::Lesson
