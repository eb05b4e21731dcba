/*
 * Appends JSON text to one string as the calls arrive. Every key, value and opening bracket first
 * goes through BeforeItem, which picks the comma, line break and indent from the top entry of
 * _levels and from _afterKey. Open pushes an entry for the new container and Close pops it. Once
 * Open has set _failed, the writing calls return without touching the text until TakeText resets
 * the writer.
 */
#include "engine/text/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/text/JsonLimits.h"

namespace engine {

namespace {

template <class Number>
void AppendInteger(std::string& out, Number value) {
    // The longest 64-bit integers take 20 characters with their sign, so to_chars cannot run out
    // of room and its error code needs no check.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// to_chars without a format gives the shortest text that reads back to the same value of the
// argument's own type, which is why floats are never widened to double here.
template <class Floating>
void AppendFloating(std::string& out, Floating value) {
    // Non-finite values are handled first because to_chars has its own spellings for them, such as
    // "inf".
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out += text;
    // A point or an exponent already marks the text as floating: 1.0 gives "1" and becomes "1.0",
    // while 0.5 and 1e+30 stay as they are.
    if (text.find_first_of(".en") == std::string_view::npos) {
        out += ".0";
    }
}

}  // namespace

JsonWriter::JsonWriter(bool prettyPrint) : _prettyPrint(prettyPrint) {}

bool JsonWriter::Open(char bracket) {
    if (_failed) return false;
    // The size is the number of containers now open, so MaxDepth of them may be open at once; the
    // next is refused before any of its text is written.
    if (_levels.size() >= static_cast<std::size_t>(JsonLimits::MaxDepth)) {
        _failed = true;
        return false;
    }
    // Runs before the push, because the new container is an item of its parent and must be counted
    // and indented at the parent's level.
    BeforeItem();
    _text += bracket;
    _levels.push_back({});
    return true;
}

bool JsonWriter::BeginObject() { return Open('{'); }

void JsonWriter::EndObject() {
    Close('}');
}

bool JsonWriter::BeginArray() { return Open('['); }

void JsonWriter::EndArray() {
    Close(']');
}

void JsonWriter::Key(std::string_view key) {
    if (_failed) return;
    BeforeItem();
    AppendEscaped(_text, key);
    _text += _prettyPrint ? ": " : ":";
    // Lets the value that follows skip its separator and its count, so {"a":1,"b":2} counts two
    // items, not four.
    _afterKey = true;
}

void JsonWriter::Null() {
    if (_failed) return;
    BeforeItem();
    _text += "null";
}

void JsonWriter::Bool(bool value) {
    if (_failed) return;
    BeforeItem();
    _text += value ? "true" : "false";
}

void JsonWriter::Int(std::int64_t value) {
    if (_failed) return;
    BeforeItem();
    AppendInteger(_text, value);
}

void JsonWriter::UInt(std::uint64_t value) {
    if (_failed) return;
    BeforeItem();
    AppendInteger(_text, value);
}

void JsonWriter::Float(float value) {
    if (_failed) return;
    BeforeItem();
    AppendFloating(_text, value);
}

void JsonWriter::Double(double value) {
    if (_failed) return;
    BeforeItem();
    AppendFloating(_text, value);
}

void JsonWriter::String(std::string_view value) {
    if (_failed) return;
    BeforeItem();
    AppendEscaped(_text, value);
}

void JsonWriter::Raw(std::string_view json) {
    if (_failed) return;
    BeforeItem();
    _text += json;
}

std::string JsonWriter::TakeText() {
    std::string text = _failed ? std::string() : std::move(_text);
    // A moved-from string has an unspecified value, so it is cleared explicitly; after a failure
    // this drops the partial text.
    _text.clear();
    _levels.clear();
    _afterKey = false;
    _failed = false;
    return text;
}

void JsonWriter::AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    // Runs of characters that need no escape are copied whole.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Tested as unsigned, UTF-8 bytes of 0x80 and up stay in the run; as signed chars they
        // would fall below 0x20.
        if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
        out.append(text.data() + runStart, i - runStart);
        runStart = i + 1;
        switch (byte) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Just the control bytes without a short form get here, all below 0x20, so two hex
                // digits after the zeros are enough: 0x1f ends in 001f.
                out += "\\u00";
                out += hex[byte >> 4];
                out += hex[byte & 0x0f];
        }
    }
    out.append(text.data() + runStart, text.size() - runStart);
    out += '"';
}

// Separates items: nothing after a key, a comma between siblings, and in pretty form a new
// line indented to the current depth.
void JsonWriter::BeforeItem() {
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    // A top-level value has no siblings and no depth, so nothing goes before it.
    if (_levels.empty()) {
        return;
    }
    if (_levels.back().count++ > 0) {
        _text += ',';
    }
    if (_prettyPrint) {
        _text += '\n';
        _text.append(_levels.size() * 4, ' ');
    }
}

void JsonWriter::Close(char bracket) {
    if (_failed) return;
    if (!_levels.empty()) {
        // Read before the pop discards the count. The pop then comes before the indent, so the
        // bracket lines up with its parent's items; an empty container stays on one line as {} or
        // [].
        bool hadItems = _levels.back().count > 0;
        _levels.pop_back();
        if (_prettyPrint && hadItems) {
            _text += '\n';
            _text.append(_levels.size() * 4, ' ');
        }
    }
    _text += bracket;
}

}  // namespace engine
