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

    [[gnu::always_inline]] void SkipSpace() {
        // Tokens mostly follow each other directly; every white space byte is at most ' '.
        if (_p < _end && static_cast<unsigned char>(*_p) > ' ') return;
        SkipSpaceRun();
    }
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

    // Each reading call below appends the compact text of what it read to `out` when that is
    // not null: the text as written, less the white space between tokens.

    // One value at `depth` levels of nesting.
    bool Value(std::string* out, int depth);
    // An object whose '{' is next; with a sink, its members' values go where the sink says.
    bool Object(std::string* out, int depth, const MemberSink* sink);
    // A string token whose '"' is next; `decoded` gets its value.
    bool String(std::string* out, std::string* decoded);
    // A number token, as written.
    bool Number(std::string* out, std::string_view* token = nullptr);
    // "true", "false" or "null".
    bool Literal(std::string_view word, std::string* out);

    bool Fail(const char* what);

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    void SkipSpaceRun();
    // Runs `read` with what it reads copied to `out`: the bytes are copied a stretch at a time,
    // cut only where white space is dropped, rather than token by token.
    template <class Read>
    bool Copied(std::string* out, Read read);

    bool CheckValue(int depth);
    template <std::size_t N>
    bool CheckWord(const char (&word)[N]);
    bool CheckObject(int depth, const MemberSink* sink);
    bool CheckArray(int depth);
    bool CheckString(std::string* decoded);
    bool CheckNumber(std::string_view* token);
    bool CheckLiteral(std::string_view word);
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
    // The copy under way: where its text goes and where its next uncopied stretch begins.
    std::string* _copyTo = nullptr;
    const char* _copyFrom = nullptr;
};

}  // namespace engine
