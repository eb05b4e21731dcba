/*
 * Hides the gift, if one is assigned, by scaling it to zero.
 */
#include "app/shell/LearningTask/GiftCreator.h"

#include "engine/core/Transform.h"

namespace TB::QL::LearningTask::UI {

void GiftCreator::Setup() {
    if (gift) gift->SetLocalScale(engine::Vector3::zero());
}

}  // namespace TB::QL::LearningTask::UI
