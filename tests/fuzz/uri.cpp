// Address parsing, escaping and redaction.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/text/Uri.h"
#include "engine/text/UriEscape.h"

// Tries the text as an address first, then as a plain value to escape. The address checks depend
// on a successful parse, and those on the normal form and redaction also need an absolute address.
// The escaping checks run on any input, whether or not it parsed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    const auto text = quillora::fuzz::Text(data, size);

    engine::Uri uri;
    std::string error;
    if (engine::Uri::TryParse(text, uri, &error)) {
        if (uri.IsAbsoluteUri()) {
            const std::string normal = uri.AbsoluteUri();
            const auto again = engine::Uri::Parse(normal);
            // Must come before the dereference below, as the parse returns an optional.
            Require(again.has_value(), "the normal form parses");
            Require(again->AbsoluteUri() == normal, "the normal form reads back as itself");
        }
        if (uri.IsAbsoluteUri() && !uri.UserInfo().empty()) {
            // The whole user information, name and password alike, becomes three stars:
            // kid:pw@host turns into ***@host. The parts are joined without separators, so each
            // has to bring its own.
            const std::string expected = uri.Scheme() + "://***@" + uri.Authority() + uri.PathAndQuery() + uri.Fragment();
            Require(uri.ToRedactedString() == expected, "user information never survives redaction");
            // The text form may redact more (what looks like an address further on), never less.
            Require(engine::Uri::RedactUserInfo(uri.AbsoluteUri()).starts_with(uri.Scheme() + "://***@" + uri.Authority()),
                    "redacting the text hides it too");
        }
    } else {
        Require(!error.empty(), "a refusal says why");
    }

    const std::string escaped = engine::UriEscape::EscapeDataString(text);
    // This holds only if percent signs are escaped too: a text of %41 left as it is would come
    // back as A.
    Require(engine::UriEscape::UnescapeDataString(escaped) == text, "escaping a value round-trips");
    Require(engine::UriEscape::UnescapeDataString(engine::UriEscape::EscapeUriString(text)) == text,
            "escaping an address round-trips");
    (void)engine::UriEscape::WwwFormEncode(text);
    (void)engine::Uri::RedactUserInfo(text);
    return 0;
}
