/*
 * Keeps tap hints in a list and hands out their index as the id. Stopping a hint hides its object
 * but keeps the entry, so the id stays good for showing it again. ShowTapHintAt fills or reuses
 * entries, while the other calls look the id up and do nothing when it has no object.
 */
#include "app/shell/TapHintHelper.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/SortingGroup.h"

namespace TB::QL::Core {
namespace {

void SetLayerRecursively(engine::GameObject* go, int layer) {
    go->SetLayer(layer);
    engine::Transform* transform = go->transform();
    for (int i = 0; i < transform->childCount(); ++i) SetLayerRecursively(transform->GetChild(i)->gameObject(), layer);
}

}  // namespace

// Created on first use, and again after a static state reset. Fetch it anew after a reset, because
// old references and ids end with the old instance.
TapHintHelper& TapHintHelper::Instance() {
    static std::unique_ptr<TapHintHelper> instance;
    static const engine::StaticStateReset reset("TB::QL::Core::TapHintHelper", [] { instance.reset(); });
    if (!instance) instance = std::make_unique<TapHintHelper>();
    return *instance;
}

engine::GameObject* TapHintHelper::NewHint(engine::Transform* parent, float scale) const {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(HintPath);
    engine::GameObject* hint = prefab ? prefab->Instantiate() : nullptr;
    if (!hint) {
        engine::Debug::LogError("TapHintHelper: the template \"GeneralTapHint\" is missing; no hint is shown.");
        return nullptr;
    }
    hint->transform()->SetLocalScale(engine::Vector3(scale, scale, 1.0f));
    if (parent) hint->transform()->SetParent(parent);
    return hint;
}

// Called after the hint has its parent, so that the parent's own place does not shift the position
// asked for.
void TapHintHelper::Place(engine::GameObject* hint, const engine::Vector3& position, int sortingOrder) {
    hint->transform()->SetPosition(position);
    if (auto* group = hint->GetComponent<engine::SortingGroup>()) group->SetSortingOrder(sortingOrder);
}

// An id outside the list, such as -1, appends a hint and returns its new index; with two entries
// that is 2. Layer and scale are applied just when an object is made, so reusing a live hint
// leaves both as they were. Returns -1 when the template cannot be instantiated.
int TapHintHelper::ShowTapHintAt(const engine::Vector3& position, engine::Transform* parent, int id, int layer,
                                 int sortingOrder, float scale) {
    if (id >= 0 && id < Count()) {
        auto& entry = _tapHintList[static_cast<size_t>(id)];
        // An entry whose object went with its scene gets a new one in its place.
        if (!entry) {
            entry = NewHint(parent, scale);
            if (!entry) return -1;
            SetLayerRecursively(entry.get(), layer);
        }
        entry->SetActive(true);
        if (parent) entry->transform()->SetParent(parent);
        Place(entry.get(), position, sortingOrder);
        return id;
    }
    engine::GameObject* hint = NewHint(parent, scale);
    if (!hint) return -1;
    Place(hint, position, sortingOrder);
    _tapHintList.emplace_back(hint);
    SetLayerRecursively(hint, layer);
    return Count() - 1;
}

void TapHintHelper::StopTapHint(int id) {
    if (auto* hint = GetTapHintById(id)) hint->SetActive(false);
}

void TapHintHelper::StopAllTapHint() {
    for (auto& hint : _tapHintList)
        if (hint) hint->SetActive(false);
}

void TapHintHelper::SetLayer(int id, int layer) {
    if (auto* hint = GetTapHintById(id)) SetLayerRecursively(hint, layer);
}

// Null means either an id out of range or an entry whose object is gone; callers treat both alike.
engine::GameObject* TapHintHelper::GetTapHintById(int id) const {
    if (id < 0 || id >= Count()) return nullptr;
    return _tapHintList[static_cast<size_t>(id)].get();
}

void TapHintHelper::ShowExistTapHint(int id) {
    if (auto* hint = GetTapHintById(id)) hint->SetActive(true);
}

}  // namespace TB::QL::Core
