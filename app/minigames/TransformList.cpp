/*
 * Fills slot lists and looks slots and lists up. createChildrenByRect and CollectChildren both
 * empty TheList first, then refill it from new grid children or from the existing ones. initData
 * runs CollectChildren on the lists it finds, so the lookup by count then sees their current
 * sizes.
 */
#include "app/minigames/TransformList.h"

#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace TB::QL::Minigame {

engine::Transform* TransformList::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return TheList[static_cast<size_t>(index)].get();
}

float TransformList::getLerp(int index, int count) {
    // One slot or none would divide by zero or less, so it returns early. With 5 slots, index 3
    // gives 3 / 4 = 0.75; an index outside the slots is not clamped.
    if (count <= 1) return 0.0f;
    return static_cast<float>(index) / static_cast<float>(count - 1);
}

void TransformList::createChildrenByRect() {
    engine::Transform* self = transform();
    while (self->childCount() > 0) {
        engine::Transform* child = self->GetChild(self->childCount() - 1);
        // Detaching lowers childCount on each pass, which is what ends the loop.
        child->SetParent(nullptr, false);
        engine::DestroyImmediate(child->gameObject());
    }
    TheList.clear();
    // The old children are already gone here, so a refused grid leaves the object empty.
    if (childNum.x < 1 || childNum.y < 1) {
        engine::Debug::LogError("Error, invalid value in childrenRect");
        return;
    }
    const float w = childSize.x, h = childSize.y, gx = childGap.x, gy = childGap.y;
    const int columns = childNum.x, rows = childNum.y;
    // Gaps lie only between slots: 3 columns of width 2 with a gap of 0.5 span 6 + 1 = 7.
    const float width = w * static_cast<float>(columns) + gx * static_cast<float>(columns - 1);
    const float height = h * static_cast<float>(rows) + gy * static_cast<float>(rows - 1);
    for (int r = rows - 1; r >= 0; --r) {
        for (int c = 0; c < columns; ++c) {
            auto* child = engine::GameObject::Create("child_" + std::to_string(c) + "_" + std::to_string(r), self);
            const float fc = static_cast<float>(c), fr = static_cast<float>(r);
            child->transform()->SetLocalPosition({w * fc + 1.0f + gx * fc - width / 2.0f, h * fr + 1.0f + gy * fr - height / 2.0f, 0.0f});
            TheList.emplace_back(child->transform());
        }
    }
}

void TransformList::CollectChildren() {
    TheList.clear();
    engine::Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) TheList.emplace_back(self->GetChild(i));
}

TransformList* TransformManager::GetTransformList(int index) const {
    if (index < 0 || index >= static_cast<int>(AllTransformList.size())) return nullptr;
    return AllTransformList[static_cast<size_t>(index)].get();
}

TransformList* TransformManager::GetTransformListByChildNum(int count) const {
    TransformList* most = nullptr;
    for (const auto& list : AllTransformList) {
        if (!list) continue;
        if (list->Count() == count) return list.get();
        if (!most || list->Count() > most->Count()) most = list.get();
    }
    // With lists of 3, 5 and 5 slots, asking for 4 warns and returns the first list of 5.
    engine::Debug::LogWarning(NoMatchWarning);
    return most;
}

void TransformManager::initData() {
    AllTransformList.clear();
    for (auto* list : gameObject()->GetComponentsInChildren<TransformList>(false)) {
        list->CollectChildren();
        AllTransformList.emplace_back(list);
    }
}

}  // namespace TB::QL::Minigame
