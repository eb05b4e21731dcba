#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/data/SVGCharacterData.h"

namespace TB::QL::SVGCharacter {

// Reads character glyph data from the built-in resources (LessonAssetsPathUtil's glyph path). The records are shared and never
// changed: a stroke selection works on a copy. Main thread only.
class SVGCharacterDataLoader {
public:
    // None when the visual has no data (or its data cannot be read, which is logged).
    static std::shared_ptr<const SVGCharacterData> Load(const std::string& visualName);
    // Element i is Load of name i.
    static std::vector<std::shared_ptr<const SVGCharacterData>> Load(const std::vector<std::string>& visualNames);
};

}  // namespace TB::QL::SVGCharacter
