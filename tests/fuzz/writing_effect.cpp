// A stroke decoration record as content holds it at "CharacterAssets/WritingEffect/<set>": any
// text gives a record or a refusal, and a record's template paths reach the resource lookup only
// as the safe paths it accepts.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/activities/WritingEffect.h"
#include "engine/core/Resources.h"
#include "engine/text/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = quillora::fuzz::Text(data, size);
    TB::QL::SVGCharacter::WritingEffect effect;
    if (!engine::Json::FromJson(text, effect)) return 0;
    for (const std::string* path : {&effect.dragEffect, &effect.dragIcon, &effect.endEffect, &effect.endIcon, &effect.noticeIcon}) {
        if (path->rfind("../", 0) == 0 || path->find("/../") != std::string::npos)
            quillora::fuzz::Require(!engine::Resources::IsSafePath(*path), "a climbing path is refused");
    }
    return 0;
}
