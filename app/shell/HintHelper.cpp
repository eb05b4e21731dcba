/*
 * Lends out tap-hint effects from one shared pool and takes them back when a hint is stopped. The
 * show calls all end in TakeEffect, which picks or builds an effect and gives its slot index back
 * as the id that StopTapHint later takes. The pool and the holder object sit in one static state,
 * and their references are tested before use, because the objects behind them can be destroyed
 * from outside.
 */
#include "app/shell/HintHelper.h"

#include "app/utils/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/effects/ParticleSystem.h"

namespace TB::QL::Core {
namespace {

struct HintState {
    engine::Ref<engine::GameObject> effectHolder;
    std::vector<engine::Ref<Utils::EffectPlayer>> tapEffectInstances;
};

HintState& State() {
    static HintState state;
    static const engine::StaticStateReset reset("TB::QL::Core::HintHelper", [] { State() = HintState{}; });
    return state;
}

}  // namespace

engine::GameObject* HintHelper::EffectHolder() {
    // An empty reference means that the holder was never made or has since been destroyed; both
    // cases build a new one.
    auto& holder = State().effectHolder;
    if (!holder) {
        auto* go = engine::GameObject::Create("HintHelper");
        engine::DontDestroyOnLoad(go);
        holder = go;
    }
    return holder.get();
}

Utils::EffectPlayer* HintHelper::NewEffect() {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(EffectPath);
    engine::GameObject* go = prefab ? prefab->Instantiate(EffectHolder()->transform()) : nullptr;
    auto* effect = go ? go->GetComponent<Utils::EffectPlayer>() : nullptr;
    // Covers a missing template as well as one without the component; in the second case the
    // instance is destroyed, so it doesn't linger under the holder.
    if (!effect) {
        engine::Debug::LogError("HintHelper: the template \"Hint/HintTapEffect\" is missing or has no effect player.");
        if (go) engine::Destroy(go);
    }
    return effect;
}

Utils::EffectPlayer* HintHelper::TakeEffect(int& id) {
    auto& pool = State().tapEffectInstances;
    for (size_t i = 0; i < pool.size(); ++i) {
        // The effect of this slot was destroyed, so a new one goes into the same slot and the ids
        // of the others stay put. If that fails, the slot stays empty and the id is -1.
        if (!pool[i]) {
            pool[i] = NewEffect();
            id = pool[i] ? static_cast<int>(i) : -1;
            return pool[i].get();
        }
        // Free means not playing, whether or not StopTapHint was called for it.
        if (!pool[i]->IsPlaying()) {
            id = static_cast<int>(i);
            return pool[i].get();
        }
    }
    // The pool grows only when no slot could be reused: with 3 effects playing, the fourth gets id
    // 3. A failed creation adds no slot.
    if (static_cast<int>(pool.size()) < EFFECT_LIMIT) {
        if (auto* effect = NewEffect()) {
            pool.emplace_back(effect);
            id = static_cast<int>(pool.size()) - 1;
            return effect;
        }
    }
    id = -1;
    return nullptr;
}

bool HintHelper::ShowTapHintAt(const engine::Vector3& position, int& id, int sortingOrder) {
    return ShowTapHintAt(position, EffectHolder()->transform(), id, sortingOrder);
}

bool HintHelper::ShowTapHintAt(const engine::Vector3& position, engine::Transform* parent, int& id, int sortingOrder) {
    Utils::EffectPlayer* effect = TakeEffect(id);
    if (!effect) return false;
    engine::Transform* transform = effect->transform();
    // The z of `position` is dropped; the overload with `localZ` sets the depth afterwards.
    transform->SetPosition(engine::Vector3(position.x, position.y, 0.0f));
    transform->SetParent(parent ? parent : EffectHolder()->transform());
    effect->gameObject()->SetActive(true);
    effect->Play(0.0f, sortingOrder);
    return true;
}

bool HintHelper::ShowTapHintAt(const engine::Vector3& position, engine::Transform* parent, int layer, float localZ,
                               int& id, int sortingOrder) {
    if (!ShowTapHintAt(position, parent, id, sortingOrder)) return false;
    // The id is a valid index here, since the call above succeeded.
    Utils::EffectPlayer* effect = State().tapEffectInstances[static_cast<size_t>(id)].get();
    for (auto* particles : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->gameObject()->SetLayer(layer);
    }
    // Done after the parent has been set, because local z is relative to that parent.
    engine::Transform* transform = effect->transform();
    const engine::Vector3 local = transform->localPosition();
    transform->SetLocalPosition(engine::Vector3(local.x, local.y, localZ));
    return true;
}

bool HintHelper::StopTapHint(int id) {
    auto& pool = State().tapEffectInstances;
    // Also catches the -1 that a failed show call hands out.
    if (id < 0 || id >= static_cast<int>(pool.size())) return false;
    auto& entry = pool[static_cast<size_t>(id)];
    if (!entry) {
        pool.erase(pool.begin() + id);
        return true;
    }
    entry->Stop();
    entry->gameObject()->SetActive(false);
    // Back under the holder, so that the pooled effect no longer hangs on the caller's object.
    entry->transform()->SetParent(EffectHolder()->transform());
    return false;
}

void HintHelper::StopAllTapHint() {
    for (int i = 0; i < PoolSize();) {
        // After a removal the next entry has moved into place i, so i must not advance. With entry
        // 1 of 3 destroyed, i stays 1 and then stops the former entry 2.
        if (!StopTapHint(i)) ++i;
    }
}

int HintHelper::PoolSize() { return static_cast<int>(State().tapEffectInstances.size()); }

}  // namespace TB::QL::Core
