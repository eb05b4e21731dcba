#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Split.h"

namespace engine {

// How a query pair's key or value is read: as written; with its "%XX" escapes decoded
// (UriEscape::UnescapeDataString, for addresses); or as a form body reads it, "+" a blank and then
// the escapes (UriEscape::WwwFormDecode).
enum class QueryUnescape : std::uint8_t { None, Percent, Form };

// One "key=value" piece of an address's query or of a form body, as written. Only the first "="
// divides it: "a=b=c" is the key "a" with the value "b=c".
struct QueryPair {
    std::string_view text;   // the whole piece
    std::string_view key;    // before the first "="; the whole piece when it has none
    std::string_view value;  // after the first "="; empty when it has none
    bool hasValue = false;   // the piece holds a "="

    std::string Key(QueryUnescape unescape) const;
    std::string Value(QueryUnescape unescape) const;

    // The pieces of `query` between each "&" (Split's rules: with Keep, "" is one empty pair and
    // "a&&b" has an empty pair in the middle). `query` starts after the "?": a "?" or "#" in it is
    // part of a pair, so callers cut the query out of an address first. Views into `query`.
    static std::vector<QueryPair> SplitQuery(std::string_view query, SplitEmpty empty = SplitEmpty::Keep);
};

}  // namespace engine
