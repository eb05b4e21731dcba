#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace TB::Account {

// A compiled regular expression over UTF-8 text with Unicode classes (\w matches letters of
// every script) and look-around, for the account screens' masks and filters. An invalid pattern
// is logged and matches nothing.
class TBAccountRegex {
public:
    explicit TBAccountRegex(std::string_view pattern);
    ~TBAccountRegex();
    TBAccountRegex(const TBAccountRegex&) = delete;
    TBAccountRegex& operator=(const TBAccountRegex&) = delete;

    bool IsValid() const { return _code != nullptr; }
    // Somewhere in the text.
    bool IsMatch(std::string_view text) const;
    // Every match, left to right, replaced by what `replace` makes of it (empty matches included).
    std::string Replace(std::string_view text, const std::function<std::string(std::string_view)>& replace) const;

private:
    struct Code;
    Code* _code = nullptr;
};

}  // namespace TB::Account
