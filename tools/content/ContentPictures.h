#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/text/Json.h"

namespace QuilloraContent {

// One picture of the picture set: where it goes under Resources/Pictures ("Animals/Panda"; a
// character's picture is named by the character, "Characters/日") and the file of the set it
// comes from, by the code point of its emoji ("1f43c").
struct PictureRecord {
    std::string name;
    std::string codepoint;
};
ENGINE_JSON_RECORD(PictureRecord, name, codepoint)

// The pictures to import (tools/content/lists/pictures.json), from one npm package.
struct PictureList {
    std::string package;
    std::vector<PictureRecord> pictures;
};
ENGINE_JSON_RECORD(PictureList, package, pictures)

// The openly licensed pictures of the sample content (characters' pictures, animals, items and
// decorations), as SVG files for the vector renderer, with their source notes.
struct ContentPictures {
    // Path under Resources → bytes: "Pictures/Animals/Panda.svg", and "Pictures/SOURCES.txt".
    std::map<std::string, std::string> files;

    // From the unpacked package folder (the set's files named "<codepoint>.svg"). Throws
    // std::runtime_error naming a picture the set lacks, one that is not SVG, or an unsafe name.
    static ContentPictures Import(const PictureList& list, const std::filesystem::path& package, const std::string& version);
    // Writes the files under `resources`, replacing the Pictures folder of an earlier run.
    void Write(const std::filesystem::path& resources) const;
};

}  // namespace QuilloraContent
