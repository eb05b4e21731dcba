#pragma once

#include <typeindex>
#include <unordered_map>

namespace TB::QL::Common {

// One instance per type. The container does not own what it holds. Main thread only.
class InstanceContainer {
public:
    // Stores the instance under T; an entry already there is replaced only with replaceOld.
    template <class T>
    bool TryAddNewInstance(T* instance, bool replaceOld) {
        const auto [it, added] = _instancePool.try_emplace(typeid(T), instance);
        if (added) return true;
        if (!replaceOld) return false;
        it->second = instance;
        return true;
    }
    // False when T has no entry.
    template <class T>
    bool TryRemoveInstance() {
        return _instancePool.erase(typeid(T)) > 0;
    }
    // The instance stored under T, or none.
    template <class T>
    T* TryGetInstance() const {
        const auto it = _instancePool.find(typeid(T));
        return it == _instancePool.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<std::type_index, void*> _instancePool;
};

}  // namespace TB::QL::Common
