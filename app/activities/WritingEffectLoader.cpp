/*
 * Turns an effect type into a content record, read under PathPrefix plus the enum's name, and
 * keeps the result in one process-wide map that Clear empties.
 */
#include "app/activities/WritingEffectLoader.h"

#include <string>

#include "app/utils/ContentRecord.h"

namespace TB::QL::SVGCharacter {

bool WritingEffectLoader::LoadWritingEffect(CharacterEffectType type, std::shared_ptr<const WritingEffect>& effect) {
    effect = nullptr;
    if (type == CharacterEffectType::None) return false;
    auto& cache = _loadedEffectDictionary();
    // A stored null is a remembered miss, so this branch also answers false without reading
    // content again.
    if (const auto found = cache.find(type); found != cache.end()) {
        effect = found->second;
        return effect != nullptr;
    }
    const std::string name(engine::EnumNames::Name(type));
    std::shared_ptr<const WritingEffect> loaded;
    if (!name.empty()) {
        auto record = std::make_shared<WritingEffect>();
        // A set without an asset is normal (the effect players keep their own particles).
        if (LoadContentRecord("WritingEffectLoader", PathPrefix + name, *record, false) == ContentRecordResult::Read)
            loaded = std::move(record);
    }
    // Stored even when null; otherwise a type without an asset would be looked up on each request
    // until one appeared.
    cache[type] = loaded;
    effect = loaded;
    return effect != nullptr;
}

void WritingEffectLoader::Clear() { _loadedEffectDictionary().clear(); }

std::map<CharacterEffectType, std::shared_ptr<const WritingEffect>>& WritingEffectLoader::_loadedEffectDictionary() {
    // Built at the first call, so it does not depend on the order in which static objects are
    // initialised.
    static std::map<CharacterEffectType, std::shared_ptr<const WritingEffect>> cache;
    return cache;
}

}  // namespace TB::QL::SVGCharacter
