#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "TBFramework/common/Mathf2.h"
#include "engine/core/Random.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"

namespace TBCommon {

// Hands out the items of a source in random order without repeating one before every item has
// come up; then it starts over. The source must not be empty when GetAny is called.
// Main thread only (it draws from the shared random source).
template <class T>
class RandomList {
public:
    explicit RandomList(std::vector<T> _source) : source(std::move(_source)) { Reset(); }

    int RemainLength() const { return static_cast<int>(list.size()); }

    void Reset() { list = source; }

    T GetAny() {
        const int index = Mathf2::BetterRandomInt(0, static_cast<int>(list.size()) - 1);
        T item = list[static_cast<size_t>(index)];
        list.erase(list.begin() + index);
        if (debug) LogDrawn(item);
        if (list.empty()) {
            Reset();
            if (debug) engine::Debug::Log("randomlist reset");
        }
        return item;
    }

    // `count` items: when fewer remain, it starts over first, so they are distinct as long as
    // count does not exceed the source. Nothing from an empty source.
    std::vector<T> GetMany(int count) {
        std::vector<T> drawn;
        if (source.empty() || count <= 0) return drawn;
        if (RemainLength() < count) Reset();
        for (int i = 0; i < count; ++i) drawn.push_back(GetAny());
        return drawn;
    }

    std::vector<T> GetSource() const { return source; }
    std::vector<T> GetRemaining() const { return list; }

    void RemoveFromRemaining(const T& option) {
        auto it = std::find(list.begin(), list.end(), option);
        if (it != list.end()) list.erase(it);
    }
    // The item may then come up twice before the next refill.
    void AddToRemaining(const T& option) { list.push_back(option); }

    bool debug = false;

private:
    static void LogDrawn(const T& item) {
        if constexpr (std::is_constructible_v<engine::FormatArg, const T&>) {
            engine::Debug::Log(engine::Format("randomlist ret {0}", item));
        } else {
            engine::Debug::Log("randomlist ret");
        }
    }

    std::vector<T> source;
    std::vector<T> list;
};

namespace SoundInternal {

// The sound system's variant (it draws from the sound stream): each remaining item is equally likely, and GetAny gives an empty
// value when nothing remains. When a draw empties the working list it refills from the source,
// so no item repeats until all have been drawn (the refill may repeat the last one).
template <class T>
class RandomList {
public:
    explicit RandomList(std::vector<T> _source) : source(std::move(_source)), list(source) {}

    T GetAny() {
        if (list.empty()) return T{};
        const int index = engine::Random::Sounds().Range(0, static_cast<int>(list.size()));
        T item = list[static_cast<size_t>(index)];
        list.erase(list.begin() + index);
        if (debug) engine::Debug::Log("randomlist ret " + Describe(item));
        if (list.empty()) {
            list = source;
            if (debug) engine::Debug::Log("randomlist reset");
        }
        return item;
    }

    int RemainLength() const { return static_cast<int>(list.size()); }
    const std::vector<T>& GetSource() const { return source; }

    bool debug = false;

private:
    template <class U>
    static std::string Describe(const U& item) {
        if constexpr (requires { item->name(); }) {
            return item ? item->name() : std::string("null");
        } else if constexpr (std::is_constructible_v<engine::FormatArg, const U&>) {
            return engine::Format("{0}", item);
        } else {
            return std::string();
        }
    }

    std::vector<T> source;
    std::vector<T> list;
};

}  // namespace SoundInternal
}  // namespace TBCommon
