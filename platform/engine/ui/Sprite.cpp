#include "engine/ui/Sprite.h"

#include <map>

#include "engine/core/StaticState.h"

namespace engine::ui {
namespace {

std::map<std::string, Sprite, std::less<>>& Sprites() {
    static std::map<std::string, Sprite, std::less<>> sprites;
    return sprites;
}

const StaticStateReset reset("engine::ui::Sprite", [] { Sprites().clear(); });

}  // namespace

void Sprite::Register(Sprite sprite) {
    const std::string key = sprite.name;
    Sprites()[key] = std::move(sprite);
}

Sprite Sprite::Find(std::string_view name) {
    const auto& sprites = Sprites();
    const auto it = sprites.find(name);
    if (it != sprites.end()) return it->second;
    Sprite unknown;
    unknown.name = std::string(name);
    return unknown;
}

}  // namespace engine::ui
