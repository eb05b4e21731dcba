/*
 * Reads glyph records by visual name, singly or as a list that runs the single load once per name;
 * it holds no cache of its own, so a repeated name is requested again.
 */
#include "app/data/SVGCharacterDataLoader.h"

#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/utils/ContentRecord.h"

namespace TB::QL::SVGCharacter {

std::shared_ptr<const SVGCharacterData> SVGCharacterDataLoader::Load(const std::string& visualName) {
    if (visualName.empty()) return nullptr;
    auto data = std::make_shared<SVGCharacterData>();
    if (LoadContentRecord("SVGCharacterDataLoader", LessonAssetsPathUtil::GetCharacterSVGDataLoadPath(visualName), *data, false) !=
        ContentRecordResult::Read) {
        return nullptr;
    }
    return data;
}

std::vector<std::shared_ptr<const SVGCharacterData>> SVGCharacterDataLoader::Load(
    const std::vector<std::string>& visualNames) {
    std::vector<std::shared_ptr<const SVGCharacterData>> data;
    data.reserve(visualNames.size());
    // A failed load is stored as null, which keeps later records aligned with their names.
    for (const auto& name : visualNames) data.push_back(Load(name));
    return data;
}

}  // namespace TB::QL::SVGCharacter
