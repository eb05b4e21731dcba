#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The engine's strict single-pass JSON tokenizer, by the JSON reader's rules (Json.h: RFC 8259,
// valid UTF-8, no NUL byte, numbers within the range of a double, the shared nesting limit; a
// byte-order mark at the very start is ignored). It checks what it reads and can copy values
// out in compact form; what it cannot read stops it with an error naming the byte. The scan
// (JsonScan) and the record reader (Json) stand on it.
class JsonLexer {
public:
    // Where an object member's compact value goes, by its decoded key; null only checks it.
    using MemberSink = std::function<std::string*(const std::string& key)>;

    explicit JsonLexer(std::string_view text);

    const std::string& Error() const { return _error; }
    bool Failed() const { return !_error.empty(); }

    void SkipSpace();
    // After the value: nothing but white space may follow.
    bool ExpectEnd();
    bool Peek(char c) const { return _p < _end && *_p == c; }
    // The next byte after white space, or 0 at the end.
    char Next() {
        SkipSpace();
        return _p < _end ? *_p : '\0';
    }
    // Consumes `c` when it is next (white space skipped first).
    bool Consume(char c) {
        SkipSpace();
        if (!Peek(c)) return false;
        ++_p;
        return true;
    }

    // One value at `depth` levels of nesting; its compact text goes to `out` when it is not null.
    bool Value(std::string* out, int depth);
    // An object whose '{' is next; with a sink, its members' values go where the sink says.
    bool Object(std::string* out, int depth, const MemberSink* sink);
    // A string token whose '"' is next, copied as written to `out`; `decoded` gets its value.
    bool String(std::string* out, std::string* decoded);
    // A number token, as written.
    bool Number(std::string* out, std::string_view* token = nullptr);
    // "true", "false" or "null".
    bool Literal(std::string_view word, std::string* out);

    bool Fail(const char* what);

private:
    bool Array(std::string* out, int depth);
    bool Escape();
    bool Hex4(unsigned& unit);
    bool Utf8Sequence();
    bool Digits();
    static bool FitsDouble(std::string_view token);
    static long long DecimalMagnitude(std::string_view token);

    const char* _begin;
    const char* _p;
    const char* _end;
    std::string _error;
};

}  // namespace engine
