/*
 * Each correct tap uses up one entry of a prepared chicken list, and once that list is spent the
 * tap brings Nubo instead. The tapped index chooses the place, while a separate counter chooses
 * who appears there.
 */
#include "app/lesson/scene/FindNuboActivity.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace TB::QL::Lesson {

void FindNuboActivity::Initialize() {
    GeneralTapActivity::Initialize();
    // The last place is kept for Nubo.
    const size_t places = attachPoints.empty() ? 0 : attachPoints.size() - 1;
    // The smaller count wins: five places and seven chickens give four chickens, and five places
    // with two chickens bring Nubo on the third tap.
    objectsToShow.assign(chickens.begin(), chickens.begin() + static_cast<std::ptrdiff_t>(std::min(places, chickens.size())));
    currentIndex = 0;
}

void FindNuboActivity::DoOnCorrectTapSpecialLogic(int index) {
    if (index < 0 || index >= static_cast<int>(attachPoints.size()) || !attachPoints[static_cast<size_t>(index)]) return;
    engine::Transform* place = attachPoints[static_cast<size_t>(index)].get();
    if (currentIndex < static_cast<int>(objectsToShow.size())) {
        if (engine::Transform* shown = objectsToShow[static_cast<size_t>(currentIndex)].get()) {
            // Keeping no world transform and then resetting the local one makes the chicken take
            // on the place's position, turn and size.
            shown->SetParent(place, false);
            shown->SetLocalPosition({0, 0, 0});
            shown->SetLocalEulerAngles({0, 0, 0});
            shown->SetLocalScale({1, 1, 1});
        }
        ++currentIndex;
        return;
    }
    if (nubo) nubo->SetPosition(place->position());
}

}  // namespace TB::QL::Lesson
