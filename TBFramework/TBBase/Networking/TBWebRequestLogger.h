#pragma once

#include <cstddef>
#include <string_view>

namespace TB::Base {

// The HTTP component's log front: tags in teal, errors in red. Every message has the user
// information of its addresses redacted, its control characters escaped, and is cut to its
// first MaxMessageLength characters followed by its length in bytes.
class TBWebRequestLogger {
public:
    static constexpr std::size_t MaxMessageLength = 1024;

    static void Log(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);
};

}  // namespace TB::Base
