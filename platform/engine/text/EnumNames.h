#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/Json.h"

// Declares the names of an enum's values, for readers and writers that keep enums by name (the
// content files). Place it at namespace scope in the enum's own namespace, after the enum; a
// member enum is named by its qualified name:
//
//     namespace engine::ui {
//     ENGINE_ENUM_NAMES(Image::Type, Simple, Sliced, Tiled, Filled)
//     }
//
// Every value a field may hold should be listed: a value without a name cannot be written.
#define ENGINE_ENUM_NAMES(Enum, ...)                                                                         \
    [[maybe_unused]] inline ::std::span<const ::engine::EnumName<Enum>> EngineEnumNames(Enum) {              \
        using EngineEnumT = Enum;                                                                            \
        static constexpr ::engine::EnumName<Enum> names[] = {                                                \
            ENGINE_JSON_DETAIL_FOR_EACH(ENGINE_ENUM_NAMES_DETAIL_NAME, __VA_ARGS__)};                        \
        return names;                                                                                        \
    }

#define ENGINE_ENUM_NAMES_DETAIL_NAME(value) ::engine::EnumName<EngineEnumT>{EngineEnumT::value, #value},

namespace engine {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

// An enum whose names were declared with ENGINE_ENUM_NAMES.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { EngineEnumNames(value) } -> std::same_as<std::span<const EnumName<E>>>;
};

// Lookups in a named enum's table, in declaration order.
class EnumNames {
public:
    EnumNames() = delete;

    template <NamedEnum E>
    static std::span<const EnumName<E>> All() {
        return EngineEnumNames(E{});
    }
    // Empty for a value without a name.
    template <NamedEnum E>
    static std::string_view Name(E value) {
        for (const auto& entry : All<E>()) {
            if (entry.value == value) return entry.name;
        }
        return {};
    }
    // Exact, case-sensitive names; false (out untouched) for any other text.
    template <NamedEnum E>
    static bool TryParse(std::string_view name, E& out) {
        for (const auto& entry : All<E>()) {
            if (entry.name == name) {
                out = entry.value;
                return true;
            }
        }
        return false;
    }
    // "Simple, Sliced, Tiled, Filled": for messages that say what a text may be.
    template <NamedEnum E>
    static std::string List() {
        std::string text;
        for (const auto& entry : All<E>()) {
            if (!text.empty()) text += ", ";
            text += entry.name;
        }
        return text;
    }
};

}  // namespace engine
