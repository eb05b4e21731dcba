#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace httplib {
struct Request;
}

namespace devbackend {

// What every call of the account service checks before it looks at the body, and the strict
// reading of a query string. Stateless; any thread.
class AccountRequest {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    // A refusal: the HTTP status and the answer body ({"code": <status>, "message": …}).
    struct Refusal {
        int status = 0;
        std::string body;
    };

    // Two lower-case hexadecimal digits a byte.
    static std::string Hex(const unsigned char* bytes, size_t size);
    // 32 lower-case hexadecimal digits of the MD5 digest of the text.
    static std::string Md5Hex(std::string_view text);

    // The request key as the app makes it: MD5 of the full address it used ("http://" + Host +
    // target) followed by the body. The transport's own "forcedregion" query pair, which the app
    // adds after keying, is left out.
    static std::string ExpectedKey(const httplib::Request& request);

    // None when the request carries the right "x-api-key" (and, with `appHeaders`, the app's
    // headers: the user and app API versions "2", the platform, version, identifier and language;
    // a POST also "Content-Type: application/json"). Otherwise the refusal to send.
    static std::optional<Refusal> Check(const httplib::Request& request, bool appHeaders);

    // Reads "name=value&…" strictly: every pair has a non-empty name and one "=", names are not
    // repeated, and outside the separators only letters, digits, "-", ".", "_", "~" and "%"
    // followed by two hexadecimal digits appear; decoded texts hold no control characters.
    // False, with the reason in `error`, for anything else. An empty query has no pairs.
    static bool DecodeQuery(std::string_view query, Pairs& out, std::string& error);

    // The envelope of an error answer: {"code":…,"message":…,"data":{}}.
    static std::string ErrorBody(int code, const std::string& message);
};

}  // namespace devbackend
