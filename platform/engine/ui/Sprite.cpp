/*
 * Keeps one process-wide table of sprite records by name, filled by Register or, on a miss in
 * Lookup, by the resolver; Find builds on Lookup and returns a copy.
 */
#include "engine/ui/Sprite.h"

#include <map>

#include "engine/core/StaticState.h"

namespace engine::ui {
namespace {

std::map<std::string, Sprite, std::less<>>& Sprites() {
    static std::map<std::string, Sprite, std::less<>> sprites;
    return sprites;
}

Sprite::Resolver& CurrentResolver() {
    static Sprite::Resolver resolver;
    return resolver;
}

const StaticStateReset reset("engine::ui::Sprite", [] {
    Sprites().clear();
    CurrentResolver() = nullptr;
});

}  // namespace

void Sprite::Register(Sprite sprite) {
    // The key is copied out first because the move on the next line empties the name.
    const std::string key = sprite.name;
    Sprites()[key] = std::move(sprite);
}

const Sprite* Sprite::Lookup(std::string_view name) {
    auto& sprites = Sprites();
    if (const auto it = sprites.find(name); it != sprites.end()) return &it->second;
    Sprite resolved;
    // A refused name is not stored, so the resolver is asked again next time.
    if (name.empty() || !CurrentResolver() || !CurrentResolver()(name, resolved)) return nullptr;
    resolved.name = std::string(name);
    // Map nodes do not move on later inserts, so this pointer stays good until the table is
    // cleared.
    return &(sprites[resolved.name] = std::move(resolved));
}

void Sprite::SetResolver(Resolver resolver) { CurrentResolver() = std::move(resolver); }

Sprite Sprite::Find(std::string_view name) {
    if (const Sprite* known = Lookup(name)) return *known;
    Sprite unknown;
    unknown.name = std::string(name);
    return unknown;
}

}  // namespace engine::ui
