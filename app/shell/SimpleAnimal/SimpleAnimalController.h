#pragma once

#include <vector>

#include "app/shell/SimpleAnimal/SimpleAnimalData.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace TB::QL::SimpleAnimal {

// Makes dressed animal figures from the figure templates and their pictures, and keeps figures
// given back for reuse: a request equal to a pooled figure (same animal, outfits and load type,
// object still alive) gets that figure again. The pool and the template cache go with the
// static resets. Main thread only.
class SimpleAnimalController {
public:
    static constexpr const char* SimpleTemplatePath = "SimpleAnimal/SimpleAnimal";
    static constexpr const char* ClickableTemplatePath = "SimpleAnimal/ClickableSimpleAnimal";

    static SimpleAnimalController& Instance();
    // The two figure templates, built in code.
    static void RegisterTemplates();

    // A pooled figure, or a new one; none when the template is missing.
    engine::GameObject* GetAnimal(const SimpleAnimalData& data, SimpleAnimalLoadType loadType);
    // Switched off, detached and reset, then pooled.
    void RecycleAnimal(engine::GameObject* figure);
    void DisposeAssetField();
    int PoolCount() const { return static_cast<int>(_animalPool.size()); }

    // The pictures of a figure, by the content's resource paths; a picture the content lacks
    // leaves its part empty.
    static SimpleAnimalCharacterVisualData CharacterVisual(SimpleAnimalType type);
    static SimpleAnimalClothesVisualData ClothesVisual(const SimpleAnimalData& data);

private:
    std::vector<engine::Ref<engine::GameObject>> _animalPool;
    std::vector<SimpleAnimalData> _poolDataList;
    std::vector<SimpleAnimalLoadType> _poolTypeList;
};

}  // namespace TB::QL::SimpleAnimal
