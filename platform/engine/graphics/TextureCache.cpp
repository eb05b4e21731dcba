#include "engine/graphics/TextureCache.h"

#include <map>

#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

// A missing picture is kept as none, so it is looked for once.
std::map<std::string, std::shared_ptr<Texture2D>, std::less<>>& Textures() {
    static std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures;
    return textures;
}

// Pictures registered to be drawn, until they are first asked for.
std::map<std::string, std::function<std::shared_ptr<Texture2D>()>, std::less<>>& Drawings() {
    static std::map<std::string, std::function<std::shared_ptr<Texture2D>()>, std::less<>> drawings;
    return drawings;
}

const StaticStateReset reset("engine::TextureCache", [] { TextureCache::Reset(); });

std::shared_ptr<Texture2D> Load(const std::string& name) {
    std::string error;
    const auto asset = Resources::LoadText(name, &error);
    if (!asset) return nullptr;  // unreadable files are logged by the read; the renderer names missing ones
    auto texture = std::make_shared<Texture2D>();
    texture->SetName(name);
    const std::string& bytes = asset->bytes();
    if (!texture->LoadImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()})) return nullptr;
    return texture;
}

}  // namespace

std::shared_ptr<Texture2D> TextureCache::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& textures = Textures();
    if (const auto it = textures.find(name); it != textures.end()) return it->second;
    auto& drawings = Drawings();
    if (const auto it = drawings.find(name); it != drawings.end()) {
        const auto draw = std::move(it->second);
        std::string key = it->first;
        drawings.erase(it);
        Register(key, draw());
        return textures.find(key)->second;
    }
    std::string key(name);
    auto texture = Load(key);
    textures.emplace(std::move(key), texture);
    return texture;
}

void TextureCache::Register(std::string name, std::shared_ptr<Texture2D> texture) {
    if (const auto it = Drawings().find(name); it != Drawings().end()) Drawings().erase(it);
    if (texture) texture->SetName(name);
    Textures()[std::move(name)] = std::move(texture);
}

void TextureCache::RegisterDrawn(std::string name, std::function<std::shared_ptr<Texture2D>()> draw) {
    Remove(name);
    Drawings()[std::move(name)] = std::move(draw);
}

void TextureCache::Remove(std::string_view name) {
    if (const auto it = Drawings().find(name); it != Drawings().end()) Drawings().erase(it);
    auto& textures = Textures();
    if (const auto it = textures.find(name); it != textures.end()) textures.erase(it);
}

void TextureCache::Reset() {
    Textures().clear();
    Drawings().clear();
}

}  // namespace engine
