#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace TB::Base {

// A family of marker classes behind one interface, looked up by exact class name.
template <class Interface, class... Markers>
struct MarkerFamily {
    // Every marker class name, in the order the family lists them.
    static constexpr std::array<std::string_view, sizeof...(Markers)> Names{Markers::ClassName...};

    // A new marker of the class with exactly this (case-sensitive) name; null when there is none.
    static std::shared_ptr<const Interface> Create(std::string_view className) {
        std::shared_ptr<const Interface> made;
        (void)((Markers::ClassName == className ? (made = std::make_shared<const Markers>(), true) : false) || ...);
        return made;
    }
};

}  // namespace TB::Base

// One marker class: named as its marker, carrying nothing but that name.
#define TB_DECLARE_MARKER_CLASS(interface, name)                      \
    class name final : public interface {                             \
    public:                                                           \
        static constexpr std::string_view ClassName = #name;          \
        std::string_view Name() const override { return ClassName; }  \
    };

// Turns a marker list X(A) X(B) into the template arguments ", A, B".
#define TB_MARKER_TEMPLATE_ARGUMENT(name) , name
