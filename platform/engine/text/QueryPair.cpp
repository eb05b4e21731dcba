/*
 * Cuts a query into views first and decodes a key or value when asked, so an escaped "&" or "="
 * cannot divide a pair. The pairs hold no text of their own and are valid while the text behind
 * `query` lives.
 */
#include "engine/text/QueryPair.h"

#include "engine/text/UriEscape.h"

namespace engine {
namespace {

std::string Unescaped(std::string_view part, QueryUnescape unescape) {
    switch (unescape) {
        case QueryUnescape::Percent: return UriEscape::UnescapeDataString(part);
        case QueryUnescape::Form: return UriEscape::WwwFormDecode(part);
        case QueryUnescape::None: break;
    }
    return std::string(part);
}

}  // namespace

std::string QueryPair::Key(QueryUnescape unescape) const { return Unescaped(key, unescape); }

std::string QueryPair::Value(QueryUnescape unescape) const { return Unescaped(value, unescape); }

std::vector<QueryPair> QueryPair::SplitQuery(std::string_view query, SplitEmpty empty) {
    std::vector<QueryPair> pairs;
    for (const auto piece : Split(query, "&", empty)) {
        QueryPair& pair = pairs.emplace_back();
        pair.text = piece;
        const auto equals = piece.find('=');
        pair.hasValue = equals != std::string_view::npos;
        // Without a "=", equals is npos and substr takes the whole piece as the key.
        pair.key = piece.substr(0, equals);
        if (pair.hasValue) pair.value = piece.substr(equals + 1);
    }
    return pairs;
}

}  // namespace engine
