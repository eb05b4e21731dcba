#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shell/SimpleAnimal/SimpleAnimalData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace TB::QL::SimpleAnimal {

// A figure assembled from its animal's and its outfits' pictures on the figure template.
class SimpleAnimalView : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> _face, _body, _topBackground, _topForeground, _bottomBackground, _bottomForeground;
    std::vector<engine::Ref<engine::SpriteRenderer>> _arms, _legs, _topArms, _bottomLegs;

    void Initialize(const SimpleAnimalCharacterVisualData& character, const SimpleAnimalClothesVisualData& clothes);
    void CacheData(const SimpleAnimalData& data, SimpleAnimalLoadType loadType) {
        _animalData = data;
        _loadType = loadType;
    }
    const SimpleAnimalData& AnimalData() const { return _animalData; }
    SimpleAnimalLoadType LoadType() const { return _loadType; }
    // The cheer voice of the type ("QL_VO_Role_{type}_Aha"); empty outside the nine animals.
    static std::string CheerVoice(SimpleAnimalType type);

private:
    SimpleAnimalCharacterVisualData _characterData;
    SimpleAnimalData _animalData;
    SimpleAnimalLoadType _loadType = SimpleAnimalLoadType::Simple;
};

}  // namespace TB::QL::SimpleAnimal
