#pragma once

#include <array>
#include <vector>

#include "app/shell/SimpleAnimal/SimpleAnimalData.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace TB::QL::SimpleAnimal {

// Makes dressed animal figures from the figure templates and their pictures, and keeps figures
// given back for reuse: a request equal to a pooled figure (same animal, outfits and load type,
// object still alive) gets that figure again. The pool and the template cache go with the
// static resets. A new figure's template and pictures are loaded first; the loads are checked
// every 30 ms until all are done. Main thread only.
class SimpleAnimalController {
public:
    static constexpr const char* SimpleTemplatePath = "SimpleAnimal/SimpleAnimal";
    static constexpr const char* ClickableTemplatePath = "SimpleAnimal/ClickableSimpleAnimal";

    static SimpleAnimalController& Instance();
    // The two figure templates, built in code.
    static void RegisterTemplates();

    static constexpr float LoadPollSeconds = 0.03f;

    // A pooled figure at once, or a new one once its parts have loaded; none when the template
    // is missing.
    engine::Task<engine::GameObject*> GetAnimal(SimpleAnimalData data, SimpleAnimalLoadType loadType);
    // Switched off, detached and reset, then pooled.
    void RecycleAnimal(engine::GameObject* figure);
    void DisposeAssetField();
    int PoolCount() const { return static_cast<int>(_animalPool.size()); }

    // The pictures of a figure, by the content's resource paths; a picture the content lacks
    // leaves its part empty.
    static SimpleAnimalCharacterVisualData CharacterVisual(SimpleAnimalType type);
    static SimpleAnimalClothesVisualData ClothesVisual(const SimpleAnimalData& data);

private:
    engine::GameObject* TakeFromPool(const SimpleAnimalData& data, SimpleAnimalLoadType loadType);
    engine::GameObject* Build(const SimpleAnimalData& data, SimpleAnimalLoadType loadType,
                              const SimpleAnimalCharacterVisualData& character, const SimpleAnimalClothesVisualData& clothes);

    // The templates by load type, kept once loaded.
    std::array<const engine::Prefab*, 2> _templates{};
    std::vector<engine::Ref<engine::GameObject>> _animalPool;
    std::vector<SimpleAnimalData> _poolDataList;
    std::vector<SimpleAnimalLoadType> _poolTypeList;
};

}  // namespace TB::QL::SimpleAnimal
