#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/text/JsonLexer.h"
#include "engine/text/JsonLimits.h"

namespace engine {

// A single pass over a JSON text that checks it strictly, by the JSON reader's rules (Json.h:
// RFC 8259, valid UTF-8, no NUL byte, numbers within the range of a double, the shared nesting
// limit; a byte-order mark at the very start is ignored) and re-prints values compactly, without building a document. The compact text
// drops the white space between tokens and keeps every token as written, so it reads back to
// the same value.
class JsonScan {
public:
    // Called for each member of the top-level object, in text order, with its decoded key. The
    // answer is where the member's compact value goes, or null to only check it.
    using MemberSink = JsonLexer::MemberSink;

    struct Result {
        bool ok = false;
        bool isObject = false;  // the text is a well-formed object
        std::string error;      // where and why the text is not well-formed
    };

    // How a top-level object is read. Indexed first lists every token 64 bytes at a time with
    // AVX2 compares, checks the whole text from that list and only then hands out the members; a
    // text it cannot vouch for, or a machine without AVX2, is left to the tokenizer, so members,
    // result and error are those of Plain for every text. IndexedPortable builds the same list a
    // byte at a time, as the reference the fast one is held to.
    enum class Method { Indexed, IndexedPortable, Plain };

    // Checks the whole text; for a top-level object, hands each member to `sink`.
    static Result ScanObjectMembers(std::string_view text, const MemberSink& sink, Method method = Method::Indexed);

    // Checks `text` and writes its compact form; false with the reason when it is not JSON.
    static bool Compact(std::string_view text, std::string& out, std::string* error = nullptr);

    // Deeper nesting is refused, so hostile input cannot exhaust the stack.
    static constexpr int MaxDepth = JsonLimits::MaxDepth;
};

}  // namespace engine
