#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Component.h"

namespace engine {

class Behaviour;

namespace detail {
// The per-frame lists a behaviour can be in, one per per-frame method.
enum class BehaviourList : uint8_t { Update, LateUpdate, FixedUpdate };
inline constexpr int BehaviourListCount = 3;
static_assert(BehaviourListCount == sizeof(ObjectState::slots) / sizeof(ObjectState::slots[0]));

// Which per-frame methods T defines itself (or a class between it and Behaviour does), decided
// when AddComponent<T> is compiled: the update phases visit only the behaviours that define the
// method they call. A method T hides from its subclasses (private) counts as defined.
template <class T>
consteval uint8_t BehaviourListsOf();
}  // namespace detail

// Scene logic with the per-frame lifecycle: Awake, OnEnable, Start (once, before the first
// Update after it was enabled), Update, LateUpdate, OnDisable, OnDestroy. Main thread only.
class Behaviour : public Component {
public:
    bool enabled() const { return EngineState().enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    // Every fixed step (Time::fixedDeltaTime of scaled time), before the physics step.
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;

    // Where it waits for its Start (the slot of the queue, or of the list RunStarts is working
    // through), so a destroy takes it out at once however long the queue has grown.
    int32_t& StartSlot() const { return EngineState().slots[0]; }
    int32_t& ListIndex(int list) const { return EngineState().slots[list]; }
};

namespace detail {
template <class M>
consteval bool IsBehavioursOwn(M) {
    return std::is_same_v<M, void (Behaviour::*)()>;
}

template <class T>
consteval uint8_t BehaviourListsOf() {
    static_assert(std::is_base_of_v<Behaviour, T>);
    if constexpr (std::is_final_v<T>) {
        return AllBehaviourLists;  // cannot look inside; visit it in every list
    } else {
        // A subclass may name T's protected methods; a method nobody redefined below Behaviour
        // is still Behaviour's own, and its member pointer's class says so.
        struct Probe : T {
            static consteval uint8_t Lists() {
                constexpr auto bit = [](BehaviourList list) { return static_cast<uint8_t>(1u << static_cast<int>(list)); };
                uint8_t lists = 0;
                if (!requires { requires IsBehavioursOwn(&Probe::Update); }) lists |= bit(BehaviourList::Update);
                if (!requires { requires IsBehavioursOwn(&Probe::LateUpdate); }) lists |= bit(BehaviourList::LateUpdate);
                if (!requires { requires IsBehavioursOwn(&Probe::FixedUpdate); }) lists |= bit(BehaviourList::FixedUpdate);
                return lists;
            }
        };
        return Probe::Lists();
    }
}
}  // namespace detail

}  // namespace engine
