/*
 * Answers pictures by name from one map, reading the SVG resource on the first request and keeping
 * the outcome. Pictures registered from code share that map, so they are found before any file is
 * looked for.
 */
#include "engine/vector/VectorGraphicCache.h"

#include <map>

#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace engine::vector {
namespace {

std::map<std::string, std::shared_ptr<const VectorGraphic>, std::less<>>& Graphics() {
    static std::map<std::string, std::shared_ptr<const VectorGraphic>, std::less<>> graphics;
    return graphics;
}

// Ties the map's clearing to the static state reset; names asked for afterwards are read again.
const StaticStateReset reset("engine::vector::VectorGraphicCache", [] { VectorGraphicCache::Reset(); });

std::shared_ptr<const VectorGraphic> Load(const std::string& name) {
    const auto file = Resources::FindFile(name, {".svg"});
    if (file.empty()) {
        Debug::LogWarning("VectorGraphicCache: no picture '" + name + "' (.svg) in the content's Resources");
        return nullptr;
    }
    std::string error;
    const auto asset = Resources::LoadText(name, &error);
    if (!asset) {
        Debug::LogError("VectorGraphicCache: '" + name + "' cannot be read: " + error);
        return nullptr;
    }
    auto graphic = SvgDocument::Load(asset->text(), name, &error);
    if (!graphic) Debug::LogError("VectorGraphicCache: '" + name + "' is not a picture we can draw: " + error);
    return graphic;
}

}  // namespace

std::shared_ptr<const VectorGraphic> VectorGraphicCache::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& graphics = Graphics();
    // The transparent comparison looks up the view without building a string. A stored null is a
    // hit too.
    if (const auto it = graphics.find(name); it != graphics.end()) return it->second;
    std::string key(name);
    auto graphic = Load(key);
    // A failed load is stored as null, which keeps the file from being tried and the failure
    // logged on every request.
    graphics.emplace(std::move(key), graphic);
    return graphic;
}

// Replaces what the name held, including a remembered failure.
void VectorGraphicCache::Register(std::string name, std::shared_ptr<const VectorGraphic> graphic) {
    Graphics()[std::move(name)] = std::move(graphic);
}

void VectorGraphicCache::Reset() { Graphics().clear(); }

}  // namespace engine::vector
