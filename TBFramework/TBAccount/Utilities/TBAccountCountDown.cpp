/*
 * Keeps one count-down per access point in a shared table, ticked by a single hidden object. A
 * request creates the object and the entry on demand; LateUpdate ages the entries, drops the
 * expired ones and removes the object with the last of them.
 */
#include "TBFramework/TBAccount/Utilities/TBAccountCountDown.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"

namespace TB::Account::Utilities::CountDown {

namespace {

struct State {
    std::map<std::string, TBAccountCountDown::CountDownEntity> table;
    engine::Ref<TBAccountCountDown> instance;
};

State& Shared() {
    static State state;
    static const engine::StaticStateReset reset("TB::Account::Utilities::CountDown::TBAccountCountDown", [] { state = {}; });
    return state;
}

}  // namespace

void TBAccountCountDown::Initialize() {
    auto& state = Shared();
    if (state.instance) return;
    auto* object = engine::GameObject::Create(ClassName);
    engine::DontDestroyOnLoad(object);
    // Entries can remain when an earlier object was destroyed from outside, since OnDestroy clears
    // only the reference; a new object starts without them.
    state.table.clear();
    state.instance = object->AddComponent<TBAccountCountDown>();
}

bool TBAccountCountDown::IsRunning() { return static_cast<bool>(Shared().instance); }

int TBAccountCountDown::GetCountDownByAccessPoint(const std::string& accessPoint, int defaultTime) {
    Initialize();
    auto& table = Shared().table;
    auto entry = table.find(accessPoint);
    // `defaultTime` counts only for a new entry; a running one keeps its remaining time.
    if (entry == table.end())
        entry = table.emplace(accessPoint, CountDownEntity{accessPoint, static_cast<float>(defaultTime)}).first;
    // 2.5 reads as 2 and 3.5 as 4, so an entry with 0.4 s left already reads 0 while still in the
    // table.
    return static_cast<int>(std::nearbyint(entry->second.Time));  // the default rounding: half to even
}

void TBAccountCountDown::LateUpdate() {
    auto& state = Shared();
    if (state.table.empty()) return;
    // Collected first and erased afterwards, because erasing inside the loop would invalidate its
    // iterator.
    std::vector<std::string> expired;
    for (auto& [accessPoint, entity] : state.table) {
        entity.TimeGoesBy(engine::Time::deltaTime());
        if (!entity.IsAlive()) expired.push_back(accessPoint);
    }
    for (const auto& accessPoint : expired) state.table.erase(accessPoint);
    if (state.table.empty()) {
        // Cleared before the destruction, so a later request creates a new object instead of
        // relying on this one.
        state.instance.reset();
        engine::Destroy(gameObject());
    }
}

void TBAccountCountDown::OnDestroy() {
    auto& state = Shared();
    // A successor may already be registered when this object goes; the check keeps its reference
    // intact.
    if (state.instance.get() == this) state.instance.reset();
}

}  // namespace TB::Account::Utilities::CountDown
