/*
 * Parses an address into normalised parts and joins them back into text. TryParse cuts the scheme
 * and then the authority off the front, the fragment and then the query off the back, and takes
 * what is left as the path. The query and fragment keep their leading "?" and "#", so AbsoluteUri
 * can simply append them. Text without a scheme is accepted as relative and keeps just its trimmed
 * original, which ToString returns.
 */
#include "engine/text/Uri.h"

#include "engine/diagnostics/SecretMask.h"
#include "engine/text/UriEscape.h"
#include "engine/text/Utf.h"

namespace engine {
namespace {

bool IsAsciiAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return Utf::HexDigitValue(c) >= 0; }

std::string_view TrimWhite(std::string_view text) {
    const auto isWhite = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!text.empty() && isWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhite(text.back())) text.remove_suffix(1);
    return text;
}

// Schemes whose addresses always name a host.
bool NeedsHost(std::string_view scheme) {
    return scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss" || scheme == "ftp";
}

// Keeps the URI alphabet and well-formed escapes; escapes the rest.
std::string NormalizeComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only the "%" is copied here; its two digits pass as unreserved characters in the next
        // rounds. So "%41" stays "%41", neither decoded nor escaped twice, while a "%" without two
        // hex digits is itself escaped.
        if (c == '%' && i + 2 < text.size() && IsHex(text[i + 1]) && IsHex(text[i + 2])) {
            out += c;
        } else if (UriEscape::IsUnreserved(c) || UriEscape::IsReserved(c)) {
            out += c;
        } else {
            out += UriEscape::EscapeDataString(std::string_view(&text[i], 1));
        }
    }
    return out;
}

// Drops the last segment with its slash: "/a/b" becomes "/a". With no slash left the text becomes
// empty, so ".." cannot climb above the root.
void PopLastSegment(std::string& out) {
    const auto slash = out.rfind('/');
    out.erase(slash == std::string::npos ? 0 : slash);
}

// RFC 3986, 5.2.4, in one pass: the input is consumed from the front through a view, so every
// step costs only what it consumes (erasing from the front of a string made long paths quadratic).
std::string RemoveDotSegments(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    while (!in.empty()) {
        if (in.starts_with("../")) {
            in.remove_prefix(3);
        } else if (in.starts_with("./")) {
            in.remove_prefix(2);
        } else if (in.starts_with("/./")) {
            in.remove_prefix(2);  // leaves "/..."
        } else if (in == "/.") {
            in = "/";
        } else if (in.starts_with("/../")) {
            // Leaves the slash that starts the next segment. For "/a/b/../c", out is "/a/b" and in
            // becomes "/c"; the pop gives "/a" and the result is "/a/c".
            in.remove_prefix(3);
            PopLastSegment(out);
        } else if (in == "/..") {
            in = "/";
            // The slash left in the input is copied in the next round, so "/a/b/.." ends as "/a/".
            PopLastSegment(out);
        } else if (in == "." || in == "..") {
            in = {};
        } else {
            // A segment carries its leading slash, so the search starts after it; from 0 it would
            // find that same slash, consume nothing and loop forever.
            const auto next = in.find('/', in[0] == '/' ? 1 : 0);
            const auto length = next == std::string_view::npos ? in.size() : next;
            out.append(in.substr(0, length));
            in.remove_prefix(length);
        }
    }
    return out;
}

bool ValidRegName(std::string_view host) {
    for (size_t i = 0; i < host.size(); ++i) {
        const char c = host[i];
        // The two digits are then checked as ordinary characters; a "%" without them matches no
        // rule below and refuses the host.
        if (c == '%' && i + 2 < host.size() && IsHex(host[i + 1]) && IsHex(host[i + 2])) continue;
        if (IsAsciiAlpha(c) || IsAsciiDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') continue;
        if (static_cast<unsigned char>(c) >= 0x80) continue;  // internationalised names travel as UTF-8
        return false;
    }
    return true;
}

// Letters past "f" and "%" are refused, so a literal with a zone, as in "fe80::1%eth0", fails the
// parse.
bool ValidIpLiteral(std::string_view inner) {
    if (inner.empty()) return false;
    for (const char c : inner)
        if (!IsHex(c) && c != ':' && c != '.') return false;
    return true;
}

// Answers false so a caller can report and return in one statement; `error` may be null.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

int Uri::DefaultPort(std::string_view scheme) {
    if (scheme == "http" || scheme == "ws") return 80;
    if (scheme == "https" || scheme == "wss") return 443;
    if (scheme == "ftp") return 21;
    return -1;
}

std::optional<Uri> Uri::Parse(std::string_view text, std::string* error) {
    Uri uri;
    if (!TryParse(text, uri, error)) return std::nullopt;
    return uri;
}

// Fills a local Uri and moves it to `out` on success, so a failed parse leaves `out` as it was.
bool Uri::TryParse(std::string_view text, Uri& out, std::string* error) {
    Uri uri;
    text = TrimWhite(text);
    uri._original = std::string(text);

    // A scheme is a letter, then letters, digits, "+", "-" or ".", then ":". One letter alone
    // reads as a drive name, so it stays relative.
    size_t colon = std::string_view::npos;
    if (!text.empty() && IsAsciiAlpha(text[0])) {
        for (size_t i = 1; i < text.size(); ++i) {
            const char c = text[i];
            if (c == ':') {
                colon = i;
                break;
            }
            if (!IsAsciiAlpha(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') break;
        }
    }
    // Not a failure: the result, for empty text too, is a relative Uri with only _original filled
    // in.
    if (colon == std::string_view::npos || colon < 2) {
        out = std::move(uri);
        return true;
    }

    uri._absolute = true;
    // Lower-cased before use, because NeedsHost, DefaultPort and the "file" test compare with
    // lower-case names.
    uri._scheme = Utf::ToLowerAscii(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);

    if (rest.starts_with("//")) {
        uri._hasAuthority = true;
        rest.remove_prefix(2);
        const auto end = rest.find_first_of("/?#");
        std::string_view authority = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);

        // The last "@" ends the user info, which may hold others. It is cut off before the port is
        // looked for, since in "user:pw@host" the only colon belongs to the user info.
        if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
            uri._userInfo = NormalizeComponent(authority.substr(0, at));
            authority.remove_prefix(at + 1);
        }
        std::string_view host = authority;
        std::string_view port;
        bool hasPort = false;
        // Handled apart because the colons inside the brackets are not port separators:
        // "[::1]:8080" gives the host "[::1]" and the port "8080".
        if (authority.starts_with('[')) {
            const auto close = authority.find(']');
            if (close == std::string_view::npos || !ValidIpLiteral(authority.substr(1, close - 1)))
                return Fail(error, "Invalid URI: the host could not be parsed");
            host = authority.substr(0, close + 1);
            const auto after = authority.substr(close + 1);
            if (!after.empty()) {
                if (after[0] != ':') return Fail(error, "Invalid URI: the host could not be parsed");
                port = after.substr(1);
                hasPort = true;
            }
        } else if (const auto portColon = authority.rfind(':'); portColon != std::string_view::npos) {
            host = authority.substr(0, portColon);
            port = authority.substr(portColon + 1);
            hasPort = true;
        }
        if (host.empty() ? uri._scheme != "file" : (!host.starts_with('[') && !ValidRegName(host)))
            return Fail(error, "Invalid URI: the host could not be parsed");
        uri._host = Utf::ToLowerAscii(host);
        if (hasPort && !port.empty()) {
            int value = 0;
            for (const char c : port) {
                // Testing before the multiplication keeps value at 655359 or less, so it cannot
                // overflow however many digits come. A last digit that passes the limit, as in
                // 65536, is caught after the loop.
                if (!IsAsciiDigit(c) || value > 65535) return Fail(error, "Invalid URI: invalid port specified");
                value = value * 10 + (c - '0');
            }
            if (value > 65535) return Fail(error, "Invalid URI: invalid port specified");
            uri._port = value;
        }
    } else if (NeedsHost(uri._scheme)) {
        return Fail(error, "Invalid URI: the host could not be parsed");
    }

    // The fragment is cut first because a "?" after the "#" belongs to it: "/p#a?b" has no query.
    const auto hash = rest.find('#');
    if (hash != std::string_view::npos) {
        uri._fragment = NormalizeComponent(rest.substr(hash));
        rest = rest.substr(0, hash);
    }
    const auto question = rest.find('?');
    if (question != std::string_view::npos) {
        uri._query = NormalizeComponent(rest.substr(question));
        rest = rest.substr(0, question);
    }
    uri._path = NormalizeComponent(rest);
    if (uri._hasAuthority) {
        if (uri._path.empty()) uri._path.push_back('/');
        uri._path = RemoveDotSegments(uri._path);
    }
    out = std::move(uri);
    return true;
}

// A port in the address wins; without one, a scheme DefaultPort does not know gives -1.
int Uri::Port() const { return _port >= 0 ? _port : DefaultPort(_scheme); }

bool Uri::IsDefaultPort() const { return _port < 0 || _port == DefaultPort(_scheme); }

std::string Uri::Authority() const {
    if (!_absolute || !_hasAuthority) return {};
    return IsDefaultPort() ? _host : _host + ":" + std::to_string(_port);
}

std::string Uri::AbsoluteUri() const {
    if (!_absolute) return {};
    std::string text = _scheme + ":";
    if (_hasAuthority) {
        text += "//";
        if (!_userInfo.empty()) text += _userInfo + "@";
        text += Authority();
    }
    return text + _path + _query + _fragment;
}

std::string Uri::ToString() const { return _absolute ? AbsoluteUri() : _original; }

std::string Uri::ToRedactedString() const {
    if (!_absolute || _userInfo.empty()) return ToString();
    // The "//" needs no test here, since user info is set only when there is an authority.
    return _scheme + "://***@" + Authority() + _path + _query + _fragment;
}

std::string Uri::RedactUserInfo(std::string_view text) { return SecretMask::RedactUserInfo(text); }

}  // namespace engine
