/*
 * Finds and rewrites pieces of save data as plain text, without parsing it as JSON. Each
 * TextPattern pairs an expression's text with a hand-written finder that returns a start and an
 * exclusive end; the match functions run these finders, and the update functions pass what they
 * matched to ReplaceAll.
 */
#include "app/data/ParserBase.h"

#include <fmt/format.h>

#include <string.h>

namespace TB::QL::DataManagement {
namespace {

// Compares ASCII directly, so it ignores the locale and accepts bytes above 127, where a signed
// char would be negative.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }


// Finds the first whole run of digits at or after `from`: in "ab12c3" it gives start 2 and end 4.
// Signs and decimal points are not part of a run.
bool FindNumber(std::string_view text, std::size_t from, std::size_t& start, std::size_t& end) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (!IsDigit(text[i])) continue;
        start = i;
        end = i;
        while (end < text.size() && IsDigit(text[end])) ++end;
        return true;
    }
    return false;
}

bool FindParserVersion(std::string_view text, std::size_t from, std::size_t& start, std::size_t& end) {
    constexpr std::string_view tag = R"("ParserVersion":)";
    for (std::size_t at = ParserBase::Find(text, tag, from); at != std::string_view::npos;
         at = ParserBase::Find(text, tag, at + 1)) {
        // At least one digit must follow the colon directly; a space there means no match, and the
        // search goes on one byte past this tag.
        std::size_t digits = at + tag.size();
        while (digits < text.size() && IsDigit(text[digits])) ++digits;
        if (digits > at + tag.size()) {
            start = at;
            end = digits;
            return true;
        }
    }
    return false;
}

}  // namespace

// The finder does the matching, so a change to the expression's text must be made in its function
// too.
const TextPattern ParserBase::numberPattern{R"(\d+)", &FindNumber};
const TextPattern ParserBase::parserVersionPattern{R"("ParserVersion":\d+)", &FindParserVersion};

std::size_t ParserBase::Find(std::string_view text, std::string_view needle, std::size_t from) {
    // Without this check the unsigned length below would wrap round to a huge value. A start equal
    // to the size is allowed and searches an empty rest.
    if (from > text.size()) return std::string_view::npos;
    const void* found = ::memmem(text.data() + from, text.size() - from, needle.data(), needle.size());
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : std::string_view::npos;
}

std::size_t ParserBase::ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return 0;
    std::size_t count = 0;
    // A piece of the same length (the version number of every load) changes in place, without a
    // second copy of a text that may be large. `to` may point into `text`: it is copied first.
    if (from.size() == to.size()) {
        std::string replacement;
        // Continues after the replaced piece, so inserted text is never searched again.
        for (std::size_t at = Find(text, from, 0); at != std::string::npos; at = Find(text, from, at + from.size())) {
            if (count++ == 0) replacement = to;
            text.replace(at, replacement.size(), replacement);
        }
        return count;
    }
    std::string result;
    std::size_t done = 0;
    for (std::size_t at = Find(text, from, 0); at != std::string::npos; at = Find(text, from, at + from.size())) {
        if (count++ == 0) result.reserve(text.size());
        // Copies the untouched stretch since the last match, then the replacement. Turning "aa"
        // into "a" in "aaaa" gives "aa" and a count of 2.
        result.append(text, done, at - done).append(to);
        done = at + from.size();
    }
    if (count == 0) return 0;
    // The rest after the last match; without it the text would be cut off there.
    result.append(text, done, std::string::npos);
    text = std::move(result);
    return count;
}

bool ParserBase::GetMatches(std::string_view text, const TextPattern& pattern, std::vector<std::string>& matches) {
    matches.clear();
    std::size_t start = 0;
    std::size_t end = 0;
    for (std::size_t from = 0; from <= text.size() && pattern.find(text, from, start, end); from = end) {
        matches.emplace_back(text.substr(start, end - start));
        if (end == start) ++end;  // an empty match must not hold the scan in place
    }
    return !matches.empty();
}

// Clears `match` when nothing is found, so no old value is left in it; an empty match also counts
// as none.
bool ParserBase::GetMatch(std::string_view text, const TextPattern& pattern, std::string& match) {
    std::size_t start = 0;
    std::size_t end = 0;
    match = pattern.find(text, 0, start, end) ? std::string(text.substr(start, end - start)) : std::string();
    return !match.empty();
}

// The first run of digits becomes the search key and each occurrence of it is replaced. This suits
// a short piece with a single number, such as the one UpdateParserVersionTo passes, not a whole
// save text.
void ParserBase::UpdateNumber(std::string& text, double number) {
    std::string digits;
    if (!GetMatch(text, numberPattern, digits)) return;
    ReplaceAll(text, digits, fmt::format("{}", number));
}

void ParserBase::UpdateParserVersionTo(std::string& data, int version) {
    std::string piece;
    if (!GetMatch(data, parserVersionPattern, piece)) return;
    // Edited on a copy because the original piece is still needed as the search key. Data without
    // a version entry stays unchanged; none is added.
    std::string updated = piece;
    UpdateNumber(updated, static_cast<double>(version));
    ReplaceAll(data, piece, updated);
}

}  // namespace TB::QL::DataManagement
