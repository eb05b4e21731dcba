#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One part of a multipart/form-data body. A part with a file name is sent as a file upload.
struct MultipartFormSection {
    std::string name;
    std::vector<uint8_t> data;
    std::string fileName;     // empty: a plain field
    std::string contentType;  // empty: none is sent for the part

    MultipartFormSection() = default;
    // A text field.
    MultipartFormSection(std::string sectionName, std::string_view text, std::string sectionContentType = {})
        : name(std::move(sectionName)), data(text.begin(), text.end()), contentType(std::move(sectionContentType)) {}
    MultipartFormSection(std::string sectionName, std::vector<uint8_t> bytes, std::string sectionFileName,
                         std::string sectionContentType)
        : name(std::move(sectionName)),
          data(std::move(bytes)),
          fileName(std::move(sectionFileName)),
          contentType(std::move(sectionContentType)) {}
};

}  // namespace engine
