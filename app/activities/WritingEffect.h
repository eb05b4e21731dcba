#pragma once

#include <string>

#include "engine/text/Json.h"

namespace TB::QL::SVGCharacter {

// One decoration set of a traced stroke, as content: the record at
// "CharacterAssets/WritingEffect/<set>". Templates are built-in resource paths; empty means none.
struct WritingEffect {
    std::string description;
    // Played by the follow effect, which travels with the tip of the traced part.
    std::string dragEffect;
    std::string dragIcon;
    // Played at the stroke's end as it finishes.
    std::string endEffect;
    std::string endIcon;
    // The hint icon that runs along the stroke.
    std::string noticeIcon;
    bool rotateDragIcon = false;
    // The material name the drawn part takes instead of its own; empty keeps it.
    std::string strokeMaterial;
};
ENGINE_JSON_RECORD(WritingEffect, description, dragEffect, dragIcon, endEffect, endIcon, noticeIcon, rotateDragIcon,
                   strokeMaterial)

}  // namespace TB::QL::SVGCharacter
