#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sdk::webview {

// What the web view reads of a page's HTML: its title, its links, its inline scripts (in page
// order) and its visible text. Tags it does not know are passed over; nothing is ever refused.
struct WebPageDocument {
    struct Link {
        std::string href;  // as written, entities decoded
        std::string text;  // visible text inside the link
    };

    std::string title;
    std::vector<Link> links;
    std::vector<std::string> scripts;  // inline scripts; a script with a src is not fetched
    std::string text;                  // visible text, blanks collapsed

    static WebPageDocument Parse(std::string_view html);
};

}  // namespace sdk::webview
