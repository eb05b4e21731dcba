#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An address, absolute ("https://host:8080/path?query#fragment") or relative (any other text).
// Parsing normalises an absolute address the way requests send it: scheme and host in lower
// case, the default port dropped, an empty path written as "/", dot segments resolved and
// characters outside the URI alphabet percent-encoded (existing "%XX" escapes are kept).
// A relative address keeps its text unchanged; its parts read empty.
class Uri {
public:
    Uri() = default;  // an empty relative address

    // Fails on a malformed absolute address: a bad host, a bad port, or an http-like scheme
    // without "//" and a host. `error` says why.
    static std::optional<Uri> Parse(std::string_view text, std::string* error = nullptr);
    static bool TryParse(std::string_view text, Uri& out, std::string* error = nullptr);

    bool IsAbsoluteUri() const { return _absolute; }
    // The text as given (trimmed of surrounding white space).
    const std::string& OriginalString() const { return _original; }
    // The normalised absolute text; empty for a relative address.
    std::string AbsoluteUri() const;
    // AbsoluteUri for an absolute address, else the original text.
    std::string ToString() const;

    const std::string& Scheme() const { return _scheme; }
    const std::string& UserInfo() const { return _userInfo; }
    const std::string& Host() const { return _host; }
    // The explicit port, else the scheme's default port, else -1.
    int Port() const;
    // True when no port was written or the written one is the scheme's default.
    bool IsDefaultPort() const;
    // The host, plus ":" and the port when it is not the default.
    std::string Authority() const;
    const std::string& AbsolutePath() const { return _path; }
    std::string PathAndQuery() const { return _path + _query; }
    // With its leading "?", or empty.
    const std::string& Query() const { return _query; }
    // With its leading "#", or empty.
    const std::string& Fragment() const { return _fragment; }

    // The scheme's default port (http 80, https 443, ws 80, wss 443, ftp 21), else -1.
    static int DefaultPort(std::string_view scheme);

    // `text` (a log line, an address) with the user information of every address in it
    // ("http://user:secret@host/") replaced by "***": SecretMask::RedactUserInfo, a part of the
    // rule every logger applies (SecretMask::Apply).
    static std::string RedactUserInfo(std::string_view text);
    // AbsoluteUri (or the original text) with its user information replaced by "***".
    std::string ToRedactedString() const;

    friend bool operator==(const Uri& a, const Uri& b) {
        return a._absolute == b._absolute && a.ToString() == b.ToString();
    }

private:
    bool _absolute = false;
    bool _hasAuthority = false;
    std::string _original;
    std::string _scheme;
    std::string _userInfo;
    std::string _host;
    int _port = -1;  // as written; -1 when none
    std::string _path;
    std::string _query;
    std::string _fragment;
};

}  // namespace engine
