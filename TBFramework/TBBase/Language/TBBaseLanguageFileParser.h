#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace TB::Base {

// Reads the entries of one ".po" language file into a table from source text to text.
//
// Line by line (a line ends at a line feed, a carriage return or both): a line beginning with
// the msgid prefix opens an entry whose key is the rest of the line without its last character.
// Only the very next line is examined for the text: when it begins with the msgstr prefix, the
// text is the rest of it without its last character; otherwise the entry has no text and that
// line is consumed. Key and text both have their escapes resolved, so a key written with \"
// matches the source text with a plain quote. Every other line is skipped, so a multi-line text
// keeps its first line and plural forms are not read.
//
// Pure and thread-agnostic: the file reader runs it on a thread of its own, so it reports
// problems instead of logging them.
class TBBaseLanguageFileParser {
public:
    static constexpr std::string_view PrefixMsgId = "msgid \"";
    static constexpr std::string_view PrefixMsgStr = "msgstr \"";

    using Table = std::unordered_map<std::string, std::string>;

    struct Problem {
        int line = 0;  // 1-based
        std::string message;
        friend bool operator==(const Problem&, const Problem&) = default;
    };

    // Adds the entries of `text` to `table`. A key already in the table keeps its first text and
    // adds a problem naming it; an entry whose text is empty or white space is not stored. An
    // entry that cannot be read (a msgid or msgstr line no longer than its prefix, a bad escape
    // in its key or its text) adds a problem, stores nothing, and the lines after it are read as
    // usual.
    static void Parse(std::string_view text, Table& table, std::vector<Problem>& problems);

    // Resolves escapes as regular-expression unescaping does: \n \r \t \f \v \a \e \b, \xHH,
    // \uHHHH, one to three octal digits, \c and a control letter, and a backslash before any
    // character that is not a letter, a digit or an underscore gives that character. False,
    // with the reason in `error`, for a backslash before any other letter (of any script), a
    // digit 8 or 9, an underscore, too few hex digits, or the end of the text.
    static bool TryUnescape(std::string_view text, std::string& out, std::string& error);
};

}  // namespace TB::Base
