#pragma once
// The stroke outlines of shipped characters, read from the content's glyph data, for the
// benchmarks that draw characters.

#include <filesystem>
#include <string>
#include <vector>

#include "app/data/SVGCharacterData.h"
#include "engine/io/AtomicFile.h"
#include "engine/vector/VectorPath.h"

namespace bench {

// Every stroke of each named character, in order; a character without data adds none.
inline std::vector<engine::vector::VectorPath> GlyphStrokes(const std::vector<std::string>& characters) {
    std::vector<engine::vector::VectorPath> paths;
    for (const std::string& name : characters) {
        const auto file = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content/Resources/CharacterSVGData" /
                          ("CharacterSVGData_" + name + ".json");
        std::string text;
        TB::QL::SVGCharacter::SVGCharacterData data;
        if (!engine::AtomicFile::Read(file, text) || !engine::Json::FromJson(text, data)) continue;
        for (const std::string& stroke : data.Strokes) {
            engine::vector::VectorPath path;
            if (engine::vector::SvgPath::Parse(stroke, path)) paths.push_back(std::move(path));
        }
    }
    return paths;
}

}  // namespace bench
