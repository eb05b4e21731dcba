/*
 * Turns a visual name into parsed character data by reading the JSON text found under
 * LoadPathPrefix. The result is shared and read-only, and every failure comes back as null.
 */
#include "app/activities/SVGCharacterDataLoader.h"

#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

std::shared_ptr<const SVGCharacterData> SVGCharacterDataLoader::Load(const std::string& visualName) {
    if (visualName.empty()) return nullptr;
    const std::string path = LoadPathPrefix + visualName;
    auto asset = engine::Resources::LoadText(path);
    // No text ends here without a log from this loader; a text that fails to parse is logged
    // below.
    if (!asset) return nullptr;
    std::string error;
    auto data = engine::Json::Parse<SVGCharacterData>(asset->text(), &error);
    if (!data) {
        engine::Debug::LogError("SVGCharacterDataLoader: " + path + " is not readable: " + error);
        return nullptr;
    }
    return std::make_shared<const SVGCharacterData>(std::move(*data));
}

std::vector<std::shared_ptr<const SVGCharacterData>> SVGCharacterDataLoader::Load(
    const std::vector<std::string>& visualNames) {
    std::vector<std::shared_ptr<const SVGCharacterData>> data;
    data.reserve(visualNames.size());
    // A failed name still takes its slot as null, so result i belongs to name i.
    for (const auto& name : visualNames) data.push_back(Load(name));
    return data;
}

}  // namespace TB::QL
