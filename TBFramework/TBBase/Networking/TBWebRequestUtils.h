#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/text/Uri.h"

namespace TB::Base {

// Query parameters of request addresses, and the small JSON bodies some callers send.
class TBWebRequestUtils {
public:
    // Key-value pairs in order.
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    // A value of DictionaryToJSONString: missing, text, boolean or number.
    using Value = std::variant<std::monostate, std::string, bool, int64_t, double>;
    using ValueMap = std::vector<std::pair<std::string, Value>>;

    // The given parameters first, then those of the address's own query whose keys are not
    // among them; each value percent-encoded (EscapeUriString) except that of "q", which goes
    // in as it is. An absolute address gets its query replaced, a relative one keeps the text
    // before its first "?". An empty address or no parameters: the address unchanged. Fails
    // (nullopt, `error` says why) when the address's own query is malformed.
    static std::optional<engine::Uri> AddParametersToUrl(const engine::Uri& address, const Parameters& parameters,
                                                         std::string* error = nullptr);
    // The same on text; answers the absolute address text (a relative one as it is).
    static std::optional<std::string> AddParametersToUrl(const std::string& url, const Parameters& parameters,
                                                         std::string* error = nullptr);

    // The query (of a relative address: its text from the first "?" on), percent-decoded as a
    // whole, without any "?", split on "&" (empty pieces dropped) into key and value at the
    // first "=". Fails on a piece without "=" or a key given twice.
    static std::optional<Parameters> GetUrlParameters(const engine::Uri& address, std::string* error = nullptr);
    static std::optional<Parameters> GetUrlParameters(const std::string& url, std::string* error = nullptr);

    // {"key":value,...} in the map's order: keys and text values as JSON strings, a missing
    // value as "", booleans as True or False, numbers as their text.
    static std::string DictionaryToJSONString(const ValueMap& map);
};

}  // namespace TB::Base
