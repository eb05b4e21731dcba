/*
 * Holds the references of the chest scene and offers the steps that prepare it: handing over the
 * characters, hiding the animal items, showing the root and placing the mascots. The steps do not
 * call one another, so the caller decides their order.
 */
#pragma once

#include <vector>

#include "app/data/Character.h"
#include "app/lesson/modularized/ComprehensiveChestBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Json.h"
#include "engine/vector/SvgPicture.h"

namespace TB::QL::Lesson::Modularized {

// The chest scene that closes a comprehensive lesson: the chapter's characters go to the chest's
// flight, the mascots to their places in it.
class ComprehensiveChestSetuper : public engine::Behaviour {
public:
    struct RadicalGroup {
        engine::GameObject* Root = nullptr;
        std::vector<engine::vector::SvgPicture*> RadicalRenderers;
    };

    engine::GameObject* _AssetRoot = nullptr;
    ComprehensiveChestBehaviour* _chestBehaviour = nullptr;
    std::vector<RadicalGroup> _radicalGroups;
    // Each mascot is paired with a marker below, whose world position it takes in
    // SetAnimalPosition; rotation and scale are left alone.
    engine::Transform* _tobrik = nullptr;
    engine::Transform* _nubo = nullptr;
    engine::Transform* _tobrikPosition = nullptr;
    engine::Transform* _nuboPosition = nullptr;
    std::vector<engine::GameObject*> AnimalScaleItems;
    std::vector<engine::GameObject*> AnimalActiveItems;

    // The chapter list is taken by value so it can be moved into the flight. It holds plain
    // pointers, so the characters must outlive their use there.
    void Setup(const std::vector<const Character*>& radicals, std::vector<const Character*> chapterCharacters);
    void ResetAnimalItems();
    void ToggleVisual(bool active);
    void SetAnimalPosition();

private:
    ENGINE_FIELDS(_AssetRoot, _chestBehaviour, _radicalGroups, _tobrik, _nubo, _tobrikPosition, _nuboPosition, AnimalScaleItems,
                  AnimalActiveItems)
};

ENGINE_JSON_RECORD(ComprehensiveChestSetuper::RadicalGroup, Root, RadicalRenderers)

}  // namespace TB::QL::Lesson::Modularized
