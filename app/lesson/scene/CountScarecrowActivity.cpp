/*
 * Gives out the numbers in tap order while the place comes from the tapped index. If the third
 * scarecrow is tapped first, the first number moves to the place the third number had at setup.
 */
#include "app/lesson/scene/CountScarecrowActivity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson {

void CountScarecrowActivity::Initialize() {
    GeneralTapActivity::Initialize();
    // Places are recorded before any number moves, since a later tap may need the place of a
    // number already shown elsewhere. An empty slot still adds an entry, which keeps the indices
    // aligned.
    positions.clear();
    for (const auto& number : numbers) positions.push_back(number ? number->position() : engine::Vector3());
}

void CountScarecrowActivity::DoOnCorrectTapSpecialLogic(int index) {
    if (currentNumberIndex >= static_cast<int>(numbers.size()) || index < 0 || index >= static_cast<int>(positions.size())) return;
    const auto k = static_cast<size_t>(currentNumberIndex++);
    if (engine::Transform* number = numbers[k].get()) {
        number->SetPosition(positions[static_cast<size_t>(index)]);
        number->gameObject()->SetActive(true);
    }
    // A number without its sound is shown silently.
    if (k < vos.size() && utilsHolder) utilsHolder->PlaySound(vos[k], nullptr, true);
}

}  // namespace TB::QL::Lesson
