/*
 * Passes the chapter's characters to the chest flight and prepares the scene's objects, skipping
 * references that are not set.
 */
#include "app/lesson/modularized/ComprehensiveChestSetuper.h"

namespace TB::QL::Lesson::Modularized {

void ComprehensiveChestSetuper::Setup(const std::vector<const Character*>& /*radicals*/, std::vector<const Character*> chapterCharacters) {
    if (_chestBehaviour) _chestBehaviour->Setup(std::move(chapterCharacters));
}

// Scale items stay active at zero size, while active items are switched off, so each kind is
// brought back in its own way.
void ComprehensiveChestSetuper::ResetAnimalItems() {
    for (auto* item : AnimalScaleItems)
        if (item) item->transform()->SetLocalScale({0, 0, 0});
    for (auto* item : AnimalActiveItems)
        if (item) item->SetActive(false);
}

void ComprehensiveChestSetuper::ToggleVisual(bool active) {
    if (_AssetRoot) _AssetRoot->SetActive(active);
}

void ComprehensiveChestSetuper::SetAnimalPosition() {
    if (_tobrik && _tobrikPosition) _tobrik->SetPosition(_tobrikPosition->position());
    if (_nubo && _nuboPosition) _nubo->SetPosition(_nuboPosition->position());
}

}  // namespace TB::QL::Lesson::Modularized
