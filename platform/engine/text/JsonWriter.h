#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Streams JSON text with the engine's exact output rules; features compare this text byte for
// byte. Compact form has no white space at all; pretty form indents by 4 spaces, one member or
// element per line, `"key": value`. The caller keeps the call sequence well formed (a Key before
// each object member); the writer does not check it.
//
// Numbers: floats and doubles are written in their shortest round-trip text (a float as a float,
// so 0.1f writes 0.1), with ".0" added to integral texts (1.0f writes 1.0). NaN, Infinity and
// -Infinity have no JSON text; they are written as those words, which JSON readers (ours
// included) refuse. Strings escape '"', '\\' and control characters; other bytes, UTF-8
// included, are copied as they are.
//
// Nesting deeper than JsonLimits::MaxDepth fails the writer: BeginObject or BeginArray answers
// false, every later call is ignored, Failed() turns true and the text comes back empty.
class JsonWriter {
public:
    explicit JsonWriter(bool prettyPrint = false);

    // False, failing the writer, when the new level would be too deep; do not descend then.
    bool BeginObject();
    void EndObject();
    bool BeginArray();
    void EndArray();
    void Key(std::string_view key);

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);
    // A value that is JSON text already (one whole value, compact), copied as it is.
    void Raw(std::string_view json);

    const std::string& Text() const { return _text; }
    // The text written, or empty when the writer failed; the writer is then ready for reuse.
    std::string TakeText();
    bool Failed() const { return _failed; }

    // Appends `text` as a quoted JSON string.
    static void AppendEscaped(std::string& out, std::string_view text);

private:
    struct Level {
        std::size_t count = 0;
    };

    bool Open(char bracket);
    void BeforeItem();
    void Close(char bracket);

    std::string _text;
    std::vector<Level> _levels;
    bool _prettyPrint;
    bool _afterKey = false;
    bool _failed = false;
};

}  // namespace engine
