/*
 * Turns an object's height between the near and far points into a fraction, then blends z, sorting
 * order or local scale by it. Update does this for the three lists in turn, and the Sort methods
 * also work on a single object. They check the references first, because HeightFraction reads both
 * points unchecked.
 */
#include "app/utils/ZSortingManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/math/Mathf.h"

namespace TB::QL::Common {

namespace {

template <class T>
void AddOnce(std::vector<engine::Ref<T>>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

template <class T>
void RemoveOnce(std::vector<engine::Ref<T>>& list, T* item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void ZSortingManager::AddToDynamicSorting(engine::Transform* item) { AddOnce(dynamicSortingList, item); }
void ZSortingManager::RemoveFromDynamicSorting(engine::Transform* item) { RemoveOnce(dynamicSortingList, item); }
void ZSortingManager::AddToDynamicSortingGroup(engine::SortingGroup* group) { AddOnce(dynamicSortingGroupList, group); }
void ZSortingManager::RemoveFromDynamicSortingGroup(engine::SortingGroup* group) {
    RemoveOnce(dynamicSortingGroupList, group);
}

float ZSortingManager::HeightFraction(const engine::Transform* item) const {
    const float yNear = nearPoint->position().y;
    const float yFar = farPoint->position().y;
    // Level references would divide by zero below; 0 gives the near values.
    if (yNear == yFar) return 0.0f;
    // With near at -4 and far at 2, a y of -1 gives 3 / 6 = 0.5. The far point may also be the
    // lower one, as both signs then flip.
    return engine::Mathf::Clamp01((item->position().y - yNear) / (yFar - yNear));
}

void ZSortingManager::SortZ(engine::Transform* item) const {
    if (!item || !nearPoint || !farPoint) return;
    const float t = HeightFraction(item);
    const float zNear = nearPoint->position().z;
    const float zFar = farPoint->position().z;
    auto position = item->position();
    // Only z changes, so the height, and with it the fraction, stays the same on the next frame.
    position.z = zNear + (zFar - zNear) * t;
    item->SetPosition(position);
}

void ZSortingManager::SortZGroup(engine::SortingGroup* group) const {
    if (!group || !nearPoint || !farPoint || !nearSortingGroup || !farSortingGroup) return;
    const float t = HeightFraction(group->transform());
    const float orderNear = static_cast<float>(nearSortingGroup->sortingOrder());
    const float orderFar = static_cast<float>(farSortingGroup->sortingOrder());
    // Orders 10 and 3 at 0.5 give 6.5, stored as 6; -6.5 would become -6.
    group->SetSortingOrder(static_cast<int>(std::trunc(orderNear + (orderFar - orderNear) * t)));
}

void ZSortingManager::SortZScale(engine::Transform* item) const {
    if (!item || !nearPoint || !farPoint) return;
    const float t = HeightFraction(item);
    const auto nearScale = nearPoint->localScale();
    const auto farScale = farPoint->localScale();
    // Replaces the object's own scale instead of multiplying it, so repeated frames don't
    // compound.
    item->SetLocalScale(nearScale + (farScale - nearScale) * t);
}

void ZSortingManager::Update() {
    for (const auto& item : dynamicSortingList) SortZ(item.get());
    for (const auto& group : dynamicSortingGroupList) SortZGroup(group.get());
    for (const auto& item : dynamicScaleList) SortZScale(item.get());
}

}  // namespace TB::QL::Common
