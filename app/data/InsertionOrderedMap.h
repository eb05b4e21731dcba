#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace TB::QL {

// A small map that keeps its keys in insertion order, for maps whose order is observable (it is
// written to files or walked by callers). Lookups are linear: meant for a few dozen entries.
template <class Key, class Value>
class InsertionOrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    const Value* Find(const Key& key) const {
        const auto it = Position(key);
        return it == _entries.end() ? nullptr : &it->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool ContainsKey(const Key& key) const { return Find(key) != nullptr; }
    bool TryGetValue(const Key& key, Value& value) const {
        const Value* found = Find(key);
        value = found ? *found : Value{};
        return found != nullptr;
    }
    // The value of the key, added at the end with a value-initialised value when missing.
    Value& operator[](const Key& key) {
        if (Value* found = Find(key)) return *found;
        return _entries.emplace_back(key, Value{}).second;
    }
    // False, changing nothing, when the key is present.
    bool Add(const Key& key, Value value) {
        if (ContainsKey(key)) return false;
        _entries.emplace_back(key, std::move(value));
        return true;
    }
    bool Remove(const Key& key) {
        const auto it = Position(key);
        if (it == _entries.end()) return false;
        _entries.erase(it);
        return true;
    }

    bool operator==(const InsertionOrderedMap&) const = default;

private:
    auto Position(const Key& key) const {
        return std::find_if(_entries.begin(), _entries.end(), [&key](const Entry& entry) { return entry.first == key; });
    }

    std::vector<Entry> _entries;
};

}  // namespace TB::QL
