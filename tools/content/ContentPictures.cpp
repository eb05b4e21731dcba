/*
 * Turns a list of picture names and code points into a map of SVG files with a source note, and
 * writes that map to disk. Import reads and checks the whole list in memory and throws on the
 * first bad entry, so a failed import leaves the resources folder untouched.
 */
#include "ContentPictures.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/Resources.h"
#include "engine/file/FileReader.h"
#include "engine/io/AtomicFile.h"

namespace QuilloraContent {

ContentPictures ContentPictures::Import(const PictureList& list, const std::filesystem::path& package, const std::string& version) {
    ContentPictures made;
    for (const auto& picture : list.pictures) {
        // Both parts end up in file paths, so the name must pass IsSafePath and the code point may
        // hold just lowercase hex digits and hyphens.
        if (!engine::Resources::IsSafePath(picture.name) || picture.codepoint.find_first_not_of("0123456789abcdef-") != std::string::npos) {
            throw std::runtime_error("the picture '" + picture.name + "' (" + picture.codepoint + ") is not a safe name and code point");
        }
        std::string svg;
        std::string error;
        if (!engine::FileReader::Read(package / (picture.codepoint + ".svg"), svg, &error)) {
            throw std::runtime_error("the picture set " + list.package + " has no " + picture.codepoint + ".svg for " + picture.name + ": " + error);
        }
        if (svg.rfind("<svg", 0) != 0) throw std::runtime_error(picture.codepoint + ".svg of " + list.package + " is not an SVG file");
        // emplace leaves an existing entry alone and reports false, which is how a repeated name
        // is caught.
        if (!made.files.emplace("Pictures/" + picture.name + ".svg", std::move(svg)).second) {
            throw std::runtime_error("the picture '" + picture.name + "' is named twice");
        }
    }
    made.files["Pictures/SOURCES.txt"] =
        "The pictures here are imported by tools/content (tools/content/lists/pictures.json) from the\n"
        "npm package " + list.package + " " + version + ":\n"
        "\n"
        "- The graphics are Twemoji, Copyright 2019 Twitter, Inc and other contributors (continued by\n"
        "  jdecked/twemoji), licensed under Creative Commons Attribution 4.0 International (CC-BY 4.0,\n"
        "  https://creativecommons.org/licenses/by/4.0/). Each file is the set's own SVG, unchanged,\n"
        "  renamed after what it shows.\n"
        "- The package that carries them is under the MIT licence (Copyright 2023 Samuel Kopp).\n";
    return made;
}

void ContentPictures::Write(const std::filesystem::path& resources) const {
    std::error_code error;
    // Clearing the folder first drops pictures that are no longer in the list. With the error code
    // passed, a folder that is not there yet does not throw.
    std::filesystem::remove_all(resources / "Pictures", error);
    for (const auto& [path, bytes] : files) {
        std::string writeError;
        if (!engine::AtomicFile::Write(resources / path, bytes, &writeError)) throw std::runtime_error(writeError);
    }
}

}  // namespace QuilloraContent
