/*
 * Declares the behaviour that joins an animal view and a tap checker, so that a tap on the figure
 * plays its cheer.
 */
#pragma once

#include <functional>

#include "app/shell/SimpleAnimal/SimpleAnimalData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace TB::QL::Core {
class TapChecker;
struct TapInfo;
}  // namespace TB::QL::Core

namespace TB::QL::SimpleAnimal {

class SimpleAnimalView;

// A figure that cheers when tapped.
class ClickableSimpleAnimalView : public engine::Behaviour {
public:
    // Both references are wired by the template's builder and checked for null before use.
    engine::Ref<SimpleAnimalView> _animalView;
    engine::Ref<Core::TapChecker> _tapChecker;

    void Initialize(const SimpleAnimalCharacterVisualData& character, const SimpleAnimalClothesVisualData& clothes);
    void CacheData(const SimpleAnimalData& data, SimpleAnimalLoadType loadType);
    const SimpleAnimalData& AnimalData() const;
    SimpleAnimalLoadType LoadType() const;
    void OnTapAnimal(const Core::TapInfo& tap);

private:
    // Set by the first Initialize; later calls skip the tap binding and only dress the view.
    bool _initialize = false;
};

}  // namespace TB::QL::SimpleAnimal
