#pragma once

#include <map>
#include <memory>

#include "app/activities/CharacterEffectType.h"
#include "app/activities/WritingEffect.h"

namespace TB::QL::SVGCharacter {

// Finds the decoration asset of a set once per process: the first request of a set loads it
// (and remembers when there is none), later ones answer from the cache. Main thread only.
class WritingEffectLoader {
public:
    static constexpr const char* PathPrefix = "CharacterAssets/WritingEffect/";

    // False, with no effect, for None and for a set without an asset.
    static bool LoadWritingEffect(CharacterEffectType type, std::shared_ptr<const WritingEffect>& effect);
    static void Clear();

private:
    static std::map<CharacterEffectType, std::shared_ptr<const WritingEffect>>& _loadedEffectDictionary();
};

}  // namespace TB::QL::SVGCharacter
