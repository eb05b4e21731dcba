#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"

namespace TB::QL::Lesson::Practise {

// One frame of a fill target's contacts with the nozzles of the scene: a nozzle whose point stands
// inside the target's zone touches it. Nozzles new this frame enter, those still there stay, those
// gone since the last frame (or destroyed) leave. `contacts` carries the set from frame to frame.
template <typename Nozzle, typename Enter, typename Stay, typename Exit>
void TrackContacts(const engine::Collider2D* zone, const std::vector<Nozzle*>& active, std::vector<engine::Ref<Nozzle>>& contacts,
                   Enter&& onEnter, Stay&& onStay, Exit&& onExit) {
    if (!zone) return;
    std::vector<engine::Ref<Nozzle>> now;
    for (Nozzle* nozzle : active) {
        const engine::Vector3 at = nozzle->transform()->position();
        if (zone->OverlapPoint({at.x, at.y})) now.emplace_back(nozzle);
    }
    const auto has = [](const std::vector<engine::Ref<Nozzle>>& list, const Nozzle* nozzle) {
        return std::any_of(list.begin(), list.end(), [nozzle](const auto& ref) { return ref.get() == nozzle; });
    };
    for (const auto& ref : contacts)
        if (Nozzle* nozzle = ref.get(); nozzle && !has(now, nozzle)) onExit(*nozzle);
    for (const auto& ref : now) {
        Nozzle* nozzle = ref.get();
        if (has(contacts, nozzle)) onStay(*nozzle);
        else onEnter(*nozzle);
    }
    contacts = std::move(now);
}

// The enabled objects of one kind, in the order they were enabled (the nozzles a zone tests).
template <typename T>
void AddActive(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <typename T>
void RemoveActive(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace TB::QL::Lesson::Practise
