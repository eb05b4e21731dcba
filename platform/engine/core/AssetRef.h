#pragma once

#include <string>
#include <utility>

namespace engine {

// A serialised field that names an asset rather than holding it: a built-in resource by its
// path without extension ("Lesson/CharacterCard", see Resources) or addressable content by its
// key. A content file that names an asset that is not there does not load; the component that
// holds the reference loads the asset when it needs it.
struct AssetRef {
    enum class Source { None = 0, Resource = 1, Address = 2 };

    Source source = Source::None;
    std::string path;  // the resource path or the address

    static AssetRef Resource(std::string path) { return {Source::Resource, std::move(path)}; }
    static AssetRef Address(std::string key) { return {Source::Address, std::move(key)}; }

    bool empty() const { return source == Source::None; }
    friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

}  // namespace engine
