#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine::render {

// The family names of the faces in a font file (one TrueType or OpenType font, or a collection
// of them), read straight from each face's name table, so finding a face of a large collection
// costs no opening of faces. A face's family is its typographic family (name 16), else its
// family (name 1), in English where the table has several languages; empty when it has neither.
class FontCollection {
public:
    // The families by face index. False, with `error` saying what is damaged, when the bytes are
    // not a font file or a header or table runs past them.
    static bool TryReadFamilies(std::span<const std::uint8_t> bytes, std::vector<std::string>& families,
                                std::string& error);
    // The same of a file, of which only the pages holding its headers and name tables are read.
    static bool TryReadFamilies(const std::filesystem::path& file, std::vector<std::string>& families,
                                std::string& error);

    // More than any real collection holds; a header claiming more is damage.
    static constexpr std::uint32_t MaxFaces = 1024;
};

}  // namespace engine::render
