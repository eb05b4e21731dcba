/*
 * Reads the version out of a save text and runs the text through the migrations it still needs.
 * GetDataVersion looks at a short stretch after the version tag; Migrate starts one above that
 * version and feeds what one parser returns to the next. ParseData does the same on its own copy.
 * A text at the last version or above comes back unchanged.
 */
#include "app/data/SaveDataParser.h"

#include <charconv>

#include "app/data/ParserV0.h"
#include "app/data/ParserV1.h"
#include "app/data/ParserV2.h"
#include "app/core/QLLogger.h"

namespace TB::QL::DataManagement {
namespace {

constexpr const char* LogHeader = "SaveDataParser";
constexpr int VersionWindow = 10;

// The bytes that hold the first `count` UTF-16 units of the text; false when it has fewer.
bool Utf16Prefix(std::string_view text, int count, std::size_t& bytes) {
    bytes = 0;
    int units = 0;
    while (units < count) {
        if (bytes >= text.size()) return false;
        const auto lead = static_cast<unsigned char>(text[bytes]);
        std::size_t length = 1;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
        }
        bool whole = bytes + length <= text.size();
        for (std::size_t i = 1; whole && i < length; ++i) {
            whole = (static_cast<unsigned char>(text[bytes + i]) & 0xC0) == 0x80;
        }
        if (!whole) length = 1;  // a broken sequence: each byte stands for one character
        units += length == 4 ? 2 : 1;
        bytes += length;
    }
    // A four-byte sequence adds two units at once, so the loop can end one past the count: from 9
    // of 10 it goes to 11, and the prefix keeps the sequence whole.
    return units == count || units == count + 1;
}

}  // namespace

SaveDataParser::SaveDataParser() {
    // Migrate uses the position as the version a parser makes, so the order is fixed and a new
    // parser goes at the end, which also raises CurrentVersion.
    _parsers.push_back(std::make_unique<ParserV0>());
    _parsers.push_back(std::make_unique<ParserV1>());
    _parsers.push_back(std::make_unique<ParserV2>());
}

int SaveDataParser::GetDataVersion(std::string_view data) const {
    const std::size_t tag = ParserBase::Find(data, PARSER_VERSION_TAG);
    if (tag == std::string_view::npos) return 0;
    const std::string_view rest = data.substr(tag + std::char_traits<char>::length(PARSER_VERSION_TAG));
    std::size_t bytes = 0;
    if (!Utf16Prefix(rest, VersionWindow, bytes)) {
        throw SaveDataParseError("the version tag is followed by fewer than " + std::to_string(VersionWindow) +
                                 " characters: the file is cut short");
    }
    const std::string_view window = rest.substr(0, bytes);
    std::string digits;
    // Without digits in the window the text counts as version 0, as without a tag, and parsers 1
    // and 2 both run.
    if (!ParserBase::GetMatch(window, ParserBase::numberPattern, digits)) return 0;
    int version = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), version);
    if (result.ec != std::errc()) throw SaveDataParseError("the version number is too large");
    return version;
}

std::string SaveDataParser::ParseData(std::string data) const {
    Migrate(data);
    return data;
}

int SaveDataParser::Migrate(std::string& data) const {
    const int version = GetDataVersion(data);
    QLLogger::Log(LogHeader, "current data parser version is " + std::to_string(version));
    // A text at version 1 runs parser 2 only.
    for (int i = version + 1; i <= CurrentVersion(); ++i) {
        QLLogger::Log(LogHeader, "parse data to version " + std::to_string(i));
        data = _parsers[static_cast<std::size_t>(i)]->Parse(std::move(data));
    }
    return version;
}

}  // namespace TB::QL::DataManagement
