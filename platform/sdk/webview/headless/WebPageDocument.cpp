/*
 * Reads a page's HTML in one forward pass, without building a tree. Parse walks from one '<' to
 * the next: the text in between goes through AppendText, which decodes entities and folds blanks,
 * and ReadTag turns the tag into a name, an href and a src flag. Script, style, title and link
 * elements are consumed together with their closing tags; other tags yield at most a blank. An
 * unfinished tag ends the pass and keeps what was gathered so far.
 */
#include "sdk/webview/headless/WebPageDocument.h"

#include <cstdlib>

#include "engine/text/Utf.h"

namespace sdk::webview {
namespace {

// Compares with ASCII blanks alone, so the bytes of a multi-byte UTF-8 character pass through
// AppendText unchanged.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Where `needle` (lower-case ASCII) starts at or after `from`, ignoring ASCII case; npos if nowhere.
size_t FindIgnoringCase(std::string_view text, std::string_view needle, size_t from) {
    // An empty needle finds nothing here, unlike in std::string_view::find.
    if (needle.empty() || text.size() < needle.size()) return std::string_view::npos;
    for (size_t i = from; i + needle.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < needle.size() && LowerAscii(text[i + k]) == needle[k]) ++k;
        if (k == needle.size()) return i;
    }
    return std::string_view::npos;
}

// Works in one pass and does not look at its own output again, so "&amp;lt;" becomes "&lt;" and
// stays that. An entity it cannot read keeps its '&', and the characters after it are copied as
// ordinary text.
std::string DecodeEntities(std::string_view text) {
    static const struct {
        std::string_view name;
        const char* text;
    } named[] = {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const auto end = text.find(';', i);
        // The longest numeric form, "&#x10FFFF;", has its ';' 9 places after the '&'. A ';' more
        // than 10 places away is taken to belong to the sentence, and the '&' to be plain text.
        if (end == std::string_view::npos || end - i > 10) {
            out += '&';
            continue;
        }
        const std::string_view entity = text.substr(i + 1, end - i - 1);
        bool decoded = false;
        if (entity.size() > 1 && entity[0] == '#') {
            const bool hex = entity[1] == 'x' || entity[1] == 'X';
            const std::string digits(entity.substr(hex ? 2 : 1));
            char* stop = nullptr;
            const unsigned long codePoint = digits.empty() ? 0 : std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
            // The digits must have been read to their end and the value must lie between 1 and
            // 0x10FFFF, the last Unicode code point. "&#65;" and "&#x41;" both give A, while
            // "&#12z;" and "&#0;" stay as written.
            if (!digits.empty() && stop && *stop == '\0' && codePoint > 0 && codePoint <= 0x10FFFF) {
                out += engine::Utf::FromCodePoint(static_cast<char32_t>(codePoint));
                decoded = true;
            }
        } else {
            // Case counts here: "&LT;" stays as written. nbsp turns into an ordinary blank, which
            // AppendText then folds with its neighbours.
            for (const auto& n : named) {
                if (entity == n.name) {
                    out += n.text;
                    decoded = true;
                    break;
                }
            }
        }
        if (decoded) {
            // Moves to the ';', which the loop's own increment then passes.
            i = end;
        } else {
            out += '&';
        }
    }
    return out;
}

// The last character already in out decides whether a blank is added, so blanks fold across calls
// too: "a " followed by " b" gives "a b", and a blank at the very start is dropped. One blank may
// remain at the end for the caller to remove.
void AppendText(std::string& out, std::string_view raw) {
    for (const char c : DecodeEntities(raw)) {
        if (IsSpace(c)) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
}

std::string Collapsed(std::string_view raw) {
    std::string out;
    AppendText(out, raw);
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

struct Tag {
    std::string name;  // lower case; "/a" for a closing tag
    std::string href;
    bool hasSrc = false;
    size_t end = 0;  // just after ">"
};

// The tag opening at `at` ("<"); its end is npos when the text stops inside it.
Tag ReadTag(std::string_view html, size_t at) {
    Tag tag;
    size_t i = at + 1;
    if (i < html.size() && html[i] == '/') {
        tag.name += '/';
        ++i;
    }
    while (i < html.size() && !IsSpace(html[i]) && html[i] != '>' && html[i] != '/') tag.name += LowerAscii(html[i++]);
    // Each turn takes at least one character: a blank, a slash, a name, or an '=' with its value.
    // Odd input such as a lone "=x" therefore cannot hold the loop.
    while (i < html.size() && html[i] != '>') {
        if (IsSpace(html[i]) || html[i] == '/') {
            ++i;
            continue;
        }
        std::string attribute;
        while (i < html.size() && !IsSpace(html[i]) && html[i] != '=' && html[i] != '>') attribute += LowerAscii(html[i++]);
        std::string value;
        while (i < html.size() && IsSpace(html[i])) ++i;
        if (i < html.size() && html[i] == '=') {
            ++i;
            while (i < html.size() && IsSpace(html[i])) ++i;
            if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
                const char quote = html[i++];
                // A quoted value runs to the same quote, so a '>' inside it does not end the tag.
                // Without a closing quote the value takes the rest of the text, end becomes npos
                // and Parse stops.
                const auto close = html.find(quote, i);
                const auto stop = close == std::string_view::npos ? html.size() : close;
                value = html.substr(i, stop - i);
                i = close == std::string_view::npos ? html.size() : close + 1;
            } else {
                while (i < html.size() && !IsSpace(html[i]) && html[i] != '>') value += html[i++];
            }
        }
        if (attribute == "href") tag.href = DecodeEntities(value);
        if (attribute == "src") tag.hasSrc = true;
    }
    tag.end = i < html.size() ? i + 1 : std::string_view::npos;
    return tag;
}

}  // namespace

WebPageDocument WebPageDocument::Parse(std::string_view html) {
    WebPageDocument page;
    size_t i = 0;
    while (i < html.size()) {
        const auto open = html.find('<', i);
        if (open == std::string_view::npos) {
            AppendText(page.text, html.substr(i));
            break;
        }
        AppendText(page.text, html.substr(i, open - i));
        // A comment is passed over whole, so tags inside it are not read; without "-->" it runs to
        // the end of the page.
        if (html.substr(open, 4) == "<!--") {
            const auto close = html.find("-->", open + 4);
            i = close == std::string_view::npos ? html.size() : close + 3;
            continue;
        }
        const Tag tag = ReadTag(html, open);
        if (tag.end == std::string_view::npos) break;
        i = tag.end;
        // Elements whose content is raw text up to their closing tag.
        auto rawUntilClosing = [&](std::string_view closing) {
            // The closing name is given without its '>', so a blank before the '>' or capital
            // letters still end the element. i then moves past that '>'; an element that is not
            // closed takes the rest of the page.
            const auto close = FindIgnoringCase(html, closing, i);
            const std::string_view raw = html.substr(i, (close == std::string_view::npos ? html.size() : close) - i);
            const auto after = close == std::string_view::npos ? std::string_view::npos : html.find('>', close);
            i = after == std::string_view::npos ? html.size() : after + 1;
            return raw;
        };
        if (tag.name == "script") {
            const std::string_view raw = rawUntilClosing("</script");
            if (!tag.hasSrc) page.scripts.emplace_back(raw);
        } else if (tag.name == "style") {
            rawUntilClosing("</style");
        } else if (tag.name == "title") {
            // A later title replaces an earlier one.
            page.title = Collapsed(rawUntilClosing("</title"));
        } else if (tag.name == "a") {
            // The link is read whole here and the pass resumes after its closing tag, so the other
            // branches do not see the tags inside it.
            const auto close = FindIgnoringCase(html, "</a", i);
            const std::string_view inner = html.substr(i, (close == std::string_view::npos ? html.size() : close) - i);
            std::string text;
            // The link's own markup (a <b>, an <img>) is passed over for its text.
            for (size_t k = 0; k < inner.size();) {
                const auto tagStart = inner.find('<', k);
                AppendText(text, inner.substr(k, tagStart == std::string_view::npos ? std::string_view::npos : tagStart - k));
                if (tagStart == std::string_view::npos) break;
                const auto tagEnd = inner.find('>', tagStart);
                k = tagEnd == std::string_view::npos ? inner.size() : tagEnd + 1;
            }
            if (!text.empty() && text.back() == ' ') text.pop_back();
            // The added blanks keep the link apart from the words beside it; AppendText folds them
            // with blanks already there.
            AppendText(page.text, " " + text + " ");
            page.links.push_back({tag.href, text});
            const auto after = close == std::string_view::npos ? std::string_view::npos : html.find('>', close);
            i = after == std::string_view::npos ? html.size() : after + 1;
        } else if (tag.name == "br" || tag.name == "p" || tag.name == "/p" || tag.name == "div" || tag.name == "/div" ||
                   tag.name == "li" || tag.name.starts_with("h") || tag.name.starts_with("/h")) {
            // Keeps words on either side of a block or line break apart. The test on the first
            // letter covers h1 to h6 and also hr, head and html, where the extra blank simply
            // folds away.
            AppendText(page.text, " ");
        }
    }
    if (!page.text.empty() && page.text.front() == ' ') page.text.erase(0, 1);
    if (!page.text.empty() && page.text.back() == ' ') page.text.pop_back();
    return page;
}

}  // namespace sdk::webview
