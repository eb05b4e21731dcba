#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "TBFramework/common/Math/ListExtension.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/text/Format.h"

namespace engine {
class Transform;
}

namespace TB::QL::Common {

// A wall-clock date and time in the device's time zone, to the millisecond.
using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;

// Small helpers over transforms, containers, time stamps and tweens.
class ExtensionMethods {
public:
    // 1970-01-01 00:00:00 UTC.
    static constexpr std::chrono::sys_seconds UnixStartTime{};

    // One coordinate of the local position: x when dir.x ≠ 0, else y when dir.y ≠ 0, else z when
    // dir.z ≠ 0, else none.
    static void SetLocalPos(engine::Transform* transform, float value, const engine::Vector3& dir);
    static void SetPositionX(engine::Transform* transform, float value);
    static void SetPositionY(engine::Transform* transform, float value);
    static void SetPositionZ(engine::Transform* transform, float value);
    // Every descendant, depth first (each child, then at once its own descendants), not the
    // transform itself.
    static void ForAllChild(engine::Transform* transform, const std::function<void(engine::Transform*)>& action);

    template <class Range, class Action>
    static void ForEach(Range&& sequence, Action&& action) {
        ListExtension::ForEach(std::forward<Range>(sequence), std::forward<Action>(action));
    }

    // A list's texts joined by the separator; a missing element reads "null".
    template <class T>
    static std::string ForEachToString(const std::vector<T>& list, std::string_view separator) {
        std::string text;
        for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) text += separator;
            text += TextOf(list[i], "null");
        }
        return text;
    }
    // An array's: each element after the separator (none before the first), as its text or
    // "Null!", then ", ".
    template <class T, size_t N>
    static std::string ForEachToString(const std::array<T, N>& array, std::string_view separator) {
        return ForEachToStringOfArray(std::span<const T>(array), separator);
    }
    template <class T>
    static std::string ForEachToStringOfArray(std::span<const T> array, std::string_view separator) {
        std::string text;
        for (size_t i = 0; i < array.size(); ++i) {
            if (i > 0) text += separator;
            text += TextOf(array[i], "Null!");
            text += ", ";
        }
        return text;
    }

    // Adds the pair, or replaces the value of a key already there.
    template <class Map, class K, class V>
    static void AddRep(Map& dictionary, const K& key, V&& value) {
        dictionary.insert_or_assign(key, std::forward<V>(value));
    }
    // Makes the key's list when missing, then appends the value unless noRepeatInList and the
    // list holds it already.
    template <class Map, class K, class V>
    static void AddToList(Map& dictionary, const K& key, const V& value, bool noRepeatInList) {
        auto& list = dictionary[key];
        if (noRepeatInList && std::find(list.begin(), list.end(), value) != list.end()) return;
        list.push_back(value);
    }
    // The value of the first entry, in the dictionary's order, whose key contains `key`, with
    // that key in realKey; none: the default value and an empty realKey.
    template <class Map>
    static typename Map::mapped_type GetValueContainsKey(const Map& dictionary, std::string_view key,
                                                         std::string& realKey) {
        for (const auto& [k, v] : dictionary) {
            if (std::string_view(k).find(key) != std::string_view::npos) {
                realKey = k;
                return v;
            }
        }
        realKey.clear();
        return typename Map::mapped_type{};
    }

    // Milliseconds from UnixStartTime to the local date-time, converted to UTC; the fraction of
    // a millisecond is dropped.
    static int64_t ToUtcTimestamp(LocalDateTime local);
    // UnixStartTime plus the milliseconds, as local time.
    static LocalDateTime ToLocalDateTime(int64_t milliseconds);

    // Kills a tween or sequence (completing it first when asked) when it exists and is active.
    template <class Handle>
    static void SafeKill(const Handle& tween, bool complete) {
        if (tween.IsActive()) tween.Kill(complete);
    }

private:
    template <class T>
    static std::string TextOf(const T& value, const char* missing) {
        if constexpr (std::is_pointer_v<T>) {
            if (!value) return missing;
            if constexpr (std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
                return value->name();
            } else {
                return TextOf(*value, missing);
            }
        } else if constexpr (requires { value.has_value(); }) {
            return value.has_value() ? TextOf(*value, missing) : std::string(missing);
        } else {
            return engine::Format("{0}", value);
        }
    }
};

}  // namespace TB::QL::Common
