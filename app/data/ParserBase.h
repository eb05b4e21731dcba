#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace TB::QL::DataManagement {

// One fixed pattern of the save-file migrations and the scanner that matches it as the regular
// expression in `source` reads (leftmost match, "." any character but a line feed).
struct TextPattern {
    const char* source;
    // The first match starting at or after `from`: [start, end). False when there is none.
    bool (*find)(std::string_view text, std::size_t from, std::size_t& start, std::size_t& end);
};

// A step of the save-file migrations: text in, text out.
class IDataParser {
public:
    virtual ~IDataParser() = default;
    virtual std::string Parse(std::string data) = 0;
};

// The text helpers the migration steps share.
class ParserBase : public IDataParser {
public:
    // \d+
    static const TextPattern numberPattern;
    // "ParserVersion":\d+
    static const TextPattern parserVersionPattern;

    std::string Parse(std::string data) override { return ProcessData(std::move(data)); }

    // Sets the number of the first "ParserVersion":N in the text, wherever that piece occurs.
    static void UpdateParserVersionTo(std::string& data, int version);
    // The texts of all matches in order (matches do not overlap); true when there is one.
    static bool GetMatches(std::string_view text, const TextPattern& pattern, std::vector<std::string>& matches);
    // The first match, or the empty text; true when it is not empty.
    static bool GetMatch(std::string_view text, const TextPattern& pattern, std::string& match);
    // Replaces every occurrence of the text's first run of digits by the number's shortest text.
    static void UpdateNumber(std::string& text, double number);
    // Does nothing: no version step of the save text inserts parameters.
    static void InsertParams(std::string& /*text*/, const std::vector<std::string>& /*params*/, int /*index*/) {}
    // The first occurrence of `needle` at or after `from`. A save text is mostly quotes and
    // braces, where a search that stops at each first character of the needle is slow.
    static std::size_t Find(std::string_view text, std::string_view needle, std::size_t from = 0);
    // Every occurrence of `from`, left to right, becomes `to`; answers how many.
    static std::size_t ReplaceAll(std::string& text, std::string_view from, std::string_view to);

protected:
    virtual std::string ProcessData(std::string data) = 0;
};

}  // namespace TB::QL::DataManagement
