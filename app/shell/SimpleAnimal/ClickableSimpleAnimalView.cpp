/*
 * Passes a figure's set-up and queries on to its animal view and makes that view cheer on a tap.
 * Without a view, calls do nothing and queries give a fallback.
 */
#include "app/shell/SimpleAnimal/ClickableSimpleAnimalView.h"

#include "app/activities/TapChecker.h"
#include "app/shell/SimpleAnimal/SimpleAnimalView.h"

namespace TB::QL::SimpleAnimal {
namespace {
// Static, so the reference AnimalData returns without a view stays valid.
const SimpleAnimalData NoData{};
}

void ClickableSimpleAnimalView::Initialize(const SimpleAnimalCharacterVisualData& character,
                                           const SimpleAnimalClothesVisualData& clothes) {
    // Initialize may run again to dress the figure anew; binding the tap twice would start two
    // cheers for one tap.
    if (!_initialize) {
        _initialize = true;
        if (_tapChecker) {
            _tapChecker->OnTap.Add(engine::Bind(this, &ClickableSimpleAnimalView::OnTapAnimal));
        }
    }
    if (_animalView) _animalView->Initialize(character, clothes);
}

void ClickableSimpleAnimalView::CacheData(const SimpleAnimalData& data, SimpleAnimalLoadType loadType) {
    if (_animalView) _animalView->CacheData(data, loadType);
}

const SimpleAnimalData& ClickableSimpleAnimalView::AnimalData() const { return _animalView ? _animalView->AnimalData() : NoData; }

SimpleAnimalLoadType ClickableSimpleAnimalView::LoadType() const {
    return _animalView ? _animalView->LoadType() : SimpleAnimalLoadType::Clickable;
}

void ClickableSimpleAnimalView::OnTapAnimal(const Core::TapInfo&) {
    if (_animalView) _animalView->PlayAction(SimpleAnimalAction::Cheer, {});
}

}  // namespace TB::QL::SimpleAnimal
