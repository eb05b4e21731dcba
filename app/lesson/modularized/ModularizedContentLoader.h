#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

namespace TB::QL::Lesson::Modularized {

// Loads the configuration assets of modularized lessons: content files whose root carries the
// record's component, kept (hidden) until released. A load that cannot be honoured fails with
// an error naming the address, so the flows can report it instead of running on half-set-up.
class ModularizedContentLoader {
public:
    static engine::Task<engine::GameObject*> LoadObject(std::string address);

    template <class T>
    static engine::Task<T*> Load(std::string address) {
        engine::GameObject* made = co_await LoadObject(address);
        T* asset = made->GetComponent<T>();
        if (!asset) {
            Release(made);
            throw std::runtime_error(address + " holds no configuration record of the kind asked for");
        }
        co_return asset;
    }

    static void Release(engine::GameObject* object);
    static void Release(engine::Component* asset) {
        if (asset) Release(asset->gameObject());
    }

};

}  // namespace TB::QL::Lesson::Modularized
