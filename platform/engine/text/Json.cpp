/*
 * Turns JSON text into documents and records and writes documents back as text. Document parsing
 * runs nlohmann's SAX parser through a builder that limits nesting, shortens error texts and can
 * note repeated members; typed readers then convert nodes to C++ values and leave the output alone
 * when a value does not fit. The pull reader walks the text directly and shares those number
 * conversions, so both routes judge a number alike. Once it gives up, its calls do nothing more,
 * which lets callers test for that late. The trail keeps the current place while a read descends,
 * so enter and leave calls must pair up.
 */
#include "engine/text/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/text/Utf.h"

namespace engine {

namespace {

using Kind = JsonDocument::value_t;

// Where a reader's error starts quoting the input.
constexpr std::string_view LastReadMarker = "; last read: ";

// Exclusive bounds of the integer types, exact as doubles.
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;
// Halfway between the largest float and 2^128: texts below it still round to the largest float
// (the shortest text of FLT_MAX, 3.4028235e+38, is above FLT_MAX itself).
constexpr double kFloatOverflow = 0x1.ffffffp127;

// A JSON float reads as an integer only when it has an integral value.
bool IntegralDouble(const JsonDocument& node, double& out) {
    // Accepts 3.0 and 1e2, refuses 3.5. Nodes held as integers are refused too, because the
    // integer readers deal with those before they ask here.
    if (node.type() != Kind::number_float) {
        return false;
    }
    double value = node.get<double>();
    // The finite test is needed: infinity equals its own truncation and would otherwise pass as
    // integral.
    if (!std::isfinite(value) || std::trunc(value) != value) {
        return false;
    }
    out = value;
    return true;
}

// Recurses through the tree in document order. When the writer refuses to open a container the
// function just returns, and the callers above finish their loops; the failure stays in the
// writer, where Dump asks for it.
void WriteDocument(JsonWriter& writer, const JsonDocument& node) {
    switch (node.type()) {
        case Kind::null:
        case Kind::discarded:
            writer.Null();
            break;
        case Kind::boolean:
            writer.Bool(node.get<bool>());
            break;
        case Kind::number_integer:
            writer.Int(node.get<std::int64_t>());
            break;
        case Kind::number_unsigned:
            writer.UInt(node.get<std::uint64_t>());
            break;
        case Kind::number_float:
            writer.Double(node.get<double>());
            break;
        case Kind::string:
            writer.String(node.get_ref<const std::string&>());
            break;
        case Kind::binary:
            if (!writer.BeginArray()) return;
            for (std::uint8_t byte : node.get_binary()) {
                writer.UInt(byte);
            }
            writer.EndArray();
            break;
        case Kind::array:
            if (!writer.BeginArray()) return;
            for (const JsonDocument& element : node) {
                WriteDocument(writer, element);
            }
            writer.EndArray();
            break;
        case Kind::object:
            if (!writer.BeginObject()) return;
            for (const auto& [key, value] : node.items()) {
                writer.Key(key);
                WriteDocument(writer, value);
            }
            writer.EndObject();
            break;
    }
}

// Builds the document as nlohmann's own parser does, refusing nesting past the limit and
// putting the parser's complaint into words that quote only a short excerpt of the input.
class LimitedDomBuilder {
public:
    using Dom = nlohmann::detail::json_sax_dom_parser<JsonDocument>;
    using number_integer_t = JsonDocument::number_integer_t;
    using number_unsigned_t = JsonDocument::number_unsigned_t;
    using number_float_t = JsonDocument::number_float_t;
    using string_t = JsonDocument::string_t;
    using binary_t = JsonDocument::binary_t;

    // With `repeatedKeys`, the places of members named twice in one object go there.
    LimitedDomBuilder(JsonDocument& root, std::vector<std::string>* repeatedKeys)
        : _dom(root, false), _repeated(repeatedKeys) {}

    // Empty until something fails, then the first reason given.
    const std::string& Error() const { return _error; }

    // As in the other value callbacks, Element() runs before the value is forwarded, so the index
    // is right for whatever is named next.
    bool null() {
        Element();
        return _dom.null();
    }
    bool boolean(bool value) {
        Element();
        return _dom.boolean(value);
    }
    bool number_integer(number_integer_t value) {
        Element();
        return _dom.number_integer(value);
    }
    bool number_unsigned(number_unsigned_t value) {
        Element();
        return _dom.number_unsigned(value);
    }
    bool number_float(number_float_t value, const string_t& token) {
        Element();
        return _dom.number_float(value, token);
    }
    bool string(string_t& value) {
        Element();
        return _dom.string(value);
    }
    bool binary(binary_t& value) {
        Element();
        return _dom.binary(value);
    }
    bool key(string_t& value) {
        // A key arrives just inside an object, and start_object has pushed that object, so back()
        // exists and is the object the key belongs to.
        if (_repeated != nullptr) {
            auto& object = _open.back();
            object.key = value;
            // The key is stored before this test because KeyPlace() reads it. The set keeps the
            // first occurrence, so {"a":1,"a":2,"a":3} reports "a" twice, once per repeat.
            if (!object.keys.insert(value).second) _repeated->push_back(KeyPlace());
        }
        return _dom.key(value);
    }
    bool start_object(std::size_t size) {
        // Must come before the push below: the new object is itself an element of the array around
        // it, and after the push back() would be the object instead of that array.
        Element();
        if (_repeated != nullptr) _open.emplace_back(true);
        // A false result makes the parser stop without calling parse_error, so Deeper() has to
        // leave the reason itself.
        return Deeper() && _dom.start_object(size);
    }
    bool end_object() {
        --_depth;
        if (_repeated != nullptr) _open.pop_back();
        return _dom.end_object();
    }
    bool start_array(std::size_t size) {
        Element();
        if (_repeated != nullptr) _open.emplace_back(false);
        return Deeper() && _dom.start_array(size);
    }
    bool end_array() {
        --_depth;
        if (_repeated != nullptr) _open.pop_back();
        return _dom.end_array();
    }

    // Called by the parser for broken text. Strips the library's prefix and the quoted token from
    // its message, then lets Fail() add the byte position and a bounded excerpt. Returning false
    // ends the parse.
    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception& exception) {
        std::string reason;
        if (exception.id == 406) {
            reason = "a number is out of range";
        } else {
            // "[json.exception.parse_error.101] parse error at line 1, column 5: <reason>"
            reason = exception.what();
            const auto column = reason.find("column ");
            const auto colon = reason.find(": ", column == std::string::npos ? 0 : column);
            if (colon != std::string::npos) reason.erase(0, colon + 2);
            // The library quotes the whole token, which can be as long as the input's longest
            // string. It is cut out here because Fail() quotes the tail of the same token.
            const std::string quoted = "; last read: '" + lastToken + "'";
            if (const auto at = reason.find(quoted); at != std::string::npos) reason.erase(at, quoted.size());
        }
        // The parser counts one past the byte it stopped at.
        const std::size_t at = position > 0 ? position - 1 : 0;
        Fail(reason, at, lastToken);
        return false;
    }

    void Fail(std::string_view reason, std::size_t at, std::string_view excerpt) {
        // The first failure wins, so a later complaint cannot hide the cause.
        if (!_error.empty()) return;
        _error = fmt::format("{} at byte {}", reason, at);
        // The end of the token is where reading stopped, so that is the part worth quoting.
        constexpr std::size_t Tail = 16;
        // Sizes count bytes. A 20-byte token is quoted as '...' followed by its last 16 bytes, a
        // 16-byte token whole, and an empty one adds no excerpt at all.
        if (excerpt.size() > Tail) {
            _error += std::string(LastReadMarker) + "'..." + Utf::LogExcerpt(excerpt.substr(excerpt.size() - Tail), Tail) + "'";
        } else if (!excerpt.empty()) {
            _error += std::string(LastReadMarker) + "'" + Utf::LogExcerpt(excerpt, Tail) + "'";
        }
    }

private:
    // An open object or array, for naming where a repeated member stands.
    struct Open {
        explicit Open(bool isObject) : object(isObject) {}
        bool object;
        // The member being read, and every key the object has named so far.
        std::string key;
        // Kept per open object, so the same key in two sibling objects is no repeat.
        std::unordered_set<std::string> keys;
        // The element being read, and how many the array has had.
        std::size_t element = 0;
        // The next index to hand out: the first value takes 0 and leaves 1 here.
        std::size_t elements = 0;
    };

    // Exactly MaxDepth levels are accepted; the next one is refused. The matching decrements are
    // in end_object and end_array, which run just for containers that were let in.
    bool Deeper() {
        if (++_depth <= JsonLimits::MaxDepth) return true;
        if (_error.empty()) _error = fmt::format("nesting is deeper than {} levels", JsonLimits::MaxDepth);
        return false;
    }

    // A value begins: in an array it is the next element.
    void Element() {
        // Nothing is counted when repeats are not tracked, for the top-level value (no container
        // is open), or inside an object, where the stored key already names the place.
        if (_repeated == nullptr || _open.empty() || _open.back().object) return;
        _open.back().element = _open.back().elements++;
    }

    // "a.b[2].c": the members and elements from the top down to the member being read.
    std::string KeyPlace() const {
        // For {"a":{"b":[0,1,{"c":1,"c":2}]}} the open containers hold key a, key b, element 2 and
        // key c, which gives "a.b[2].c". An index takes no dot, and neither does a name at the
        // very start.
        std::string place;
        for (const auto& open : _open) {
            if (open.object) {
                if (!place.empty()) place += '.';
                place += open.key;
            } else {
                place += fmt::format("[{}]", open.element);
            }
        }
        return place;
    }

    // Fills the root passed to the constructor by reference, so that document must outlive the
    // builder.
    Dom _dom;
    int _depth = 0;
    std::string _error;
    // Null switches the tracking off; _open then stays empty and no keys are copied.
    std::vector<std::string>* _repeated;
    std::vector<Open> _open;
};

}  // namespace

namespace detail {

// Strict about the type: 0, 1 and "true" are not booleans here.
bool ReadJsonBool(const JsonDocument& node, bool& out) {
    if (!node.is_boolean()) {
        return false;
    }
    out = node.get<bool>();
    return true;
}

// Brings the three ways a document can hold a number to one int64, then applies the caller's
// range. The output is written last, so a refusal leaves it as it was. `max` must not be negative,
// because it is compared as unsigned below.
bool ReadJsonSigned(const JsonDocument& node, std::int64_t min, std::int64_t max, std::int64_t& out) {
    std::int64_t value = 0;
    double number = 0;
    if (node.type() == Kind::number_integer) {
        value = node.get<std::int64_t>();
    } else if (node.type() == Kind::number_unsigned) {
        // The parser holds non-negative integers as unsigned, so a plain 5 comes this way.
        // Comparing before the cast keeps values above the int64 range from wrapping to negative
        // ones.
        auto unsignedValue = node.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(max)) {
            return false;
        }
        value = static_cast<std::int64_t>(unsignedValue);
    } else if (IntegralDouble(node, number)) {
        // The check has to precede the cast, since converting an out-of-range double to an integer
        // is undefined. The bounds are uneven because -2^63 fits an int64 and 2^63 does not.
        if (number < -kTwoTo63 || number >= kTwoTo63) {
            return false;
        }
        value = static_cast<std::int64_t>(number);
    } else {
        return false;
    }
    // For an 8-bit field (-128..127) the value 300 gets this far and is refused here.
    if (value < min || value > max) {
        return false;
    }
    out = value;
    return true;
}

// The unsigned counterpart of ReadJsonSigned: negative values are refused before any cast could
// wrap them.
bool ReadJsonUnsigned(const JsonDocument& node, std::uint64_t max, std::uint64_t& out) {
    std::uint64_t value = 0;
    double number = 0;
    if (node.type() == Kind::number_unsigned) {
        value = node.get<std::uint64_t>();
    } else if (node.type() == Kind::number_integer) {
        // Text such as -0 is held as a signed integer with the value 0, so this kind cannot be
        // refused outright.
        auto signedValue = node.get<std::int64_t>();
        if (signedValue < 0) {
            return false;
        }
        value = static_cast<std::uint64_t>(signedValue);
    } else if (IntegralDouble(node, number)) {
        // -0.0 is not less than zero, so it passes and reads as 0.
        if (number < 0 || number >= kTwoTo64) {
            return false;
        }
        value = static_cast<std::uint64_t>(number);
    } else {
        return false;
    }
    if (value > max) {
        return false;
    }
    out = value;
    return true;
}

// Reads through the double, so integer nodes are accepted too and the nearest float is taken:
// 16777217 becomes 16777216.
bool ReadJsonFloat(const JsonDocument& node, float& out) {
    double value = 0;
    if (!ReadJsonDouble(node, value)) {
        return false;
    }
    // Values between the largest float and the overflow bound are set to the largest float by
    // hand, with their sign, instead of leaving the result to the cast.
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
        if (std::fabs(value) >= kFloatOverflow) {
            return false;
        }
        out = value < 0 ? std::numeric_limits<float>::lowest() : std::numeric_limits<float>::max();
        return true;
    }
    out = static_cast<float>(value);
    return true;
}

// Integer nodes are accepted as well; beyond 2^53 they round, so 9007199254740993 reads as
// 9007199254740992.
bool ReadJsonDouble(const JsonDocument& node, double& out) {
    if (!node.is_number()) {
        return false;
    }
    out = node.get<double>();
    return true;
}

bool ReadJsonString(const JsonDocument& node, std::string& out) {
    if (!node.is_string()) {
        return false;
    }
    out = node.get_ref<const std::string&>();
    return true;
}

bool IsJsonNull(const JsonDocument& node) {
    return node.is_null();
}

bool IsJsonObject(const JsonDocument& node) {
    return node.is_object();
}

bool IsJsonArray(const JsonDocument& node) {
    return node.is_array();
}

// Check IsJsonArray first: the library also gives sizes for other types, 1 for a number or a
// string.
std::size_t JsonArraySize(const JsonDocument& array) {
    return array.size();
}

// The index is not checked and must be below JsonArraySize. The reference points into the document
// and lives no longer than the node it names.
const JsonDocument& JsonArrayAt(const JsonDocument& array, std::size_t index) {
    return array[index];
}

// Null means the member is absent. A member whose value is JSON null gives a pointer to a null
// node, which the optional types rely on to tell the two apart. The pointer leads into `object`.
const JsonDocument* FindJsonMember(const JsonDocument& object, std::string_view key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// False has two meanings, told apart by Ok(): another value is next and nothing was consumed, or
// nesting went past the limit and reading stopped. Callers may follow either with SkipValue(),
// which does nothing in the second case.
bool JsonPullReader::Begin(char bracket) {
    if (!_ok || _lexer.Next() != bracket) return false;
    _lexer.Consume(bracket);
    if (++_depth > JsonLimits::MaxDepth) GiveUp();
    return _ok;
}

// True tells the caller to leave its loop, either because the bracket was consumed or because
// reading stopped. For [1,2] the calls find no bracket, then the comma, then the bracket: false,
// false, true. `first` is what excuses the missing comma before the first item.
bool JsonPullReader::Close(char bracket, bool& first) {
    if (!_ok) return true;
    if (_lexer.Consume(bracket)) {
        --_depth;
        return true;
    }
    if (!first && !_lexer.Consume(',')) GiveUp();
    first = false;
    return !_ok;
}

bool JsonPullReader::NextMember(bool& first, std::string_view& key) {
    if (Close('}', first)) return false;
    // A comma before the closing brace ends up here, as in {"a":1,}: the brace is no quote, so the
    // reader gives up. The key is decoded into _key, which members of a nested object overwrite,
    // so it has to be compared before the value is read.
    if (_lexer.Next() != '"' || !_lexer.String(nullptr, &_key) || !_lexer.Consume(':')) {
        GiveUp();
        return false;
    }
    key = _key;
    return true;
}

bool JsonPullReader::NextElement(bool& first) { return !Close(']', first); }

void JsonPullReader::SkipValue() {
    // The current depth goes along because the skipped value sits inside levels that are already
    // open.
    if (_ok && !_lexer.Value(nullptr, _depth)) GiveUp();
}

// Peeks before consuming, so when another value is next the caller can still read it. A misspelt
// word beginning with n stops the reader instead of counting as a different value.
bool JsonPullReader::ReadNull() {
    if (!_ok || _lexer.Next() != 'n') return false;
    if (!_lexer.Literal("null", nullptr)) GiveUp();
    return _ok;
}

bool JsonPullReader::ReadBool(bool& out) {
    if (!_ok) return false;
    const char next = _lexer.Next();
    if (next != 't' && next != 'f') {
        // The unfitting value is consumed all the same, so the next call starts at the comma or
        // bracket after it. The result is false while Ok() stays true, which callers treat as a
        // mistyped value.
        SkipValue();
        return false;
    }
    if (!_lexer.Literal(next == 't' ? "true" : "false", nullptr)) {
        GiveUp();
        return false;
    }
    out = next == 't';
    return true;
}

// Builds a small node so that the range and rounding rules of the ReadJson functions apply here
// unchanged. The kind stored matters to them: 12 is held as unsigned, -5 as signed, 1.0 and 1e3 as
// double.
bool JsonPullReader::Number(JsonDocument& node) {
    if (!_ok) return false;
    const char next = _lexer.Next();
    if (next != '-' && (next < '0' || next > '9')) {
        SkipValue();
        return false;
    }
    std::string_view token;
    if (!_lexer.Number(nullptr, &token)) {
        GiveUp();
        return false;
    }
    const char* first = token.data();
    const char* last = token.data() + token.size();
    // As the document reader holds numbers: integers that fit as integers, the rest as doubles.
    if (token.find_first_of(".eE") == std::string_view::npos) {
        // An integer too large for 64 bits, such as 18446744073709551616, fails both branches and
        // falls through to be read as a double.
        if (token.front() == '-') {
            std::int64_t value = 0;
            if (std::from_chars(first, last, value).ec == std::errc()) {
                node = value;
                return true;
            }
        } else {
            std::uint64_t value = 0;
            if (std::from_chars(first, last, value).ec == std::errc()) {
                node = value;
                return true;
            }
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Overflow and underflow are the document reader's to judge.
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        GiveUp();
        return false;
    }
    node = value;
    return true;
}

// A number outside the range has already been consumed when the second test refuses it, so the
// read can go on with the next member.
bool JsonPullReader::ReadSigned(std::int64_t min, std::int64_t max, std::int64_t& out) {
    JsonDocument node;
    return Number(node) && ReadJsonSigned(node, min, max, out);
}

bool JsonPullReader::ReadUnsigned(std::uint64_t max, std::uint64_t& out) {
    JsonDocument node;
    return Number(node) && ReadJsonUnsigned(node, max, out);
}

bool JsonPullReader::ReadFloat(float& out) {
    JsonDocument node;
    return Number(node) && ReadJsonFloat(node, out);
}

bool JsonPullReader::ReadDouble(double& out) {
    JsonDocument node;
    return Number(node) && ReadJsonDouble(node, out);
}

bool JsonPullReader::ReadString(std::string& out) {
    if (!_ok) return false;
    if (_lexer.Next() != '"') {
        SkipValue();
        return false;
    }
    if (!_lexer.String(nullptr, &out)) {
        GiveUp();
        return false;
    }
    return true;
}

// Lets the caller reject trailing text: after {} x the record was read, yet the result must not be
// used.
bool JsonPullReader::End() { return _ok && _lexer.ExpectEnd(); }

// Remembers the path length before appending, which is what Leave() cuts back to: from "a" (length
// 1) entering b gives "a.b", and leaving restores "a". The field index goes into _order, since
// members may come in another order in the text.
void JsonReadTrail::EnterMember(std::size_t fieldIndex, std::string_view name) {
    _pathLengths.push_back(_path.size());
    if (!_path.empty()) _path += '.';
    _path += name;
    _order.push_back(static_cast<std::uint32_t>(fieldIndex));
}

void JsonReadTrail::EnterElement(std::size_t index) {
    _pathLengths.push_back(_path.size());
    _path += fmt::format("[{}]", index);
    _order.push_back(static_cast<std::uint32_t>(index));
}

// Undoes the latest Enter call. There must be one outstanding, as the stacks are not checked for
// being empty.
void JsonReadTrail::Leave() {
    _path.resize(_pathLengths.back());
    _pathLengths.pop_back();
    _order.pop_back();
}

// Copies the place as it stands, so it must be called before Leave().
void JsonReadTrail::Mistyped() { _issues.push_back({_order, {_path, {}, false}}); }

void JsonReadTrail::Missing() { _issues.push_back({_order, {_path, {}, false, true}}); }

// Must run before Leave(), while the path still names the element. An element that did not fit is
// dropped whatever the setting; one that fitted but has issues inside is dropped just when damaged
// elements are to go.
bool JsonReadTrail::KeepElement(bool fitted, std::size_t before) {
    if (fitted && (!_dropDamagedElements || _issues.size() == before)) return true;
    std::string inner;
    bool missing = false;
    // No inner issue means the element itself had the wrong type, such as text in a list of
    // numbers; `inner` then stays empty.
    if (_issues.size() > before) {
        // The first in field order, whichever order the text has its members in.
        const auto first = std::min_element(_issues.begin() + static_cast<std::ptrdiff_t>(before), _issues.end(),
                                            [](const Entry& a, const Entry& b) { return a.order < b.order; });
        // With the element at "list[3]" and the issue at "list[3].id", cutting the shared prefix
        // leaves ".id". If that issue was itself a dropped element, its own inner part is
        // appended, giving something like ".b[1].c".
        inner = first->issue.path.substr(_path.size()) + first->issue.inner;
        missing = first->issue.missing;
        // Done after the copies above, since `first` points into the erased range.
        _issues.erase(_issues.begin() + static_cast<std::ptrdiff_t>(before), _issues.end());
    }
    _issues.push_back({_order, {_path, std::move(inner), true, missing}});
    return false;
}

void JsonReadTrail::MoveTo(std::vector<JsonReadIssue>& issues) {
    // Orders compare number by number and a prefix sorts first, so {2} comes before {2,0} and that
    // before {3}: the outer issue precedes the inner ones.
    std::stable_sort(_issues.begin(), _issues.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (auto& entry : _issues) issues.push_back(std::move(entry.issue));
    _issues.clear();
}

void CollectUnknownMembers(const JsonDocument& object, std::initializer_list<std::string_view> fieldNames,
                           JsonUnknownMembers& into) {
    // Cleared first, so members kept from an earlier read do not mix with this text's.
    into.Clear();
    for (const auto& [key, value] : object.items()) {
        if (std::find(fieldNames.begin(), fieldNames.end(), key) != fieldNames.end()) continue;
        into.Add(key, Json::Dump(value));
    }
}

// On a false result the record may be partly filled, if `read` threw midway, and repeatedKeys may
// already hold entries. Json::Read therefore passes temporaries for both and takes them over on
// success.
bool ParseJsonRecord(std::string_view text, std::string* error, JsonRecordReadFn read, void* record,
                     std::vector<std::string>* repeatedKeys) {
    JsonDocument root;
    if (!Json::TryParseDocument(text, root, error, repeatedKeys)) {
        return false;
    }
    if (!root.is_object()) {
        if (error != nullptr) {
            *error = "JSON top level must be an object";
        }
        return false;
    }
    try {
        read(root, record);
    } catch (const std::exception& exception) {
        if (error != nullptr) {
            *error = exception.what();
        }
        return false;
    }
    return true;
}

}  // namespace detail

bool Json::TryParseDocument(std::string_view text, JsonDocument& out, std::string* error,
                            std::vector<std::string>* repeatedKeys) {
    auto fail = [error](std::string reason) {
        if (error != nullptr) *error = std::move(reason);
        return false;
    };
    // nlohmann's reader takes a NUL byte for the end of the text and would ignore what follows.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        return fail(fmt::format("a NUL byte is not JSON text at byte {}", nul));
    }
    // Parsing into locals keeps `out` and the caller's list untouched on failure, even when the
    // parser stops halfway through a large text.
    JsonDocument root;
    std::vector<std::string> repeated;
    LimitedDomBuilder builder(root, repeatedKeys != nullptr ? &repeated : nullptr);
    try {
        // The builder returns false for a syntax error and for excess depth alike; its Error()
        // tells which. Text after the first complete value counts as a syntax error.
        if (!JsonDocument::sax_parse(text.begin(), text.end(), &builder)) {
            return fail(builder.Error().empty() ? std::string("the text is not JSON") : builder.Error());
        }
    } catch (const std::exception& exception) {
        return fail(Utf::LogExcerpt(exception.what(), 200));
    }
    out = std::move(root);
    // Appended after whatever the list already holds.
    if (repeatedKeys != nullptr) repeatedKeys->insert(repeatedKeys->end(), repeated.begin(), repeated.end());
    return true;
}

// The failure is read before TakeText() hands the text over.
std::string Json::Dump(const JsonDocument& document, bool prettyPrint, std::string* error) {
    JsonWriter writer(prettyPrint);
    WriteDocument(writer, document);
    if (writer.Failed() && error != nullptr) *error = TooDeepToWrite();
    return writer.TakeText();
}

std::string Json::QuotePlaces(const std::vector<std::string>& places) {
    constexpr std::size_t Shown = 10;
    std::string text;
    for (std::size_t i = 0; i < places.size() && i < Shown; ++i) {
        // Two places read "a" and "b", three read "a", "b" and "c". With 12, no shown place is the
        // last one, so commas join the ten and " and 2 more" follows.
        if (i > 0) text += i + 1 == places.size() ? " and " : ", ";
        text += "\"" + Utf::LogExcerpt(places[i], 80) + "\"";
    }
    if (places.size() > Shown) text += fmt::format(" and {} more", places.size() - Shown);
    return text;
}

// Cuts at the marker Fail() writes, so both must keep using the same constant. Without a marker
// find returns npos and the whole text comes back.
std::string Json::ErrorWithoutExcerpt(std::string_view error) {
    return std::string(error.substr(0, error.find(LastReadMarker)));
}

std::string Json::TooDeepToWrite() {
    return fmt::format("the value nests deeper than {} levels and is not written", JsonLimits::MaxDepth);
}

std::string Json::Escape(std::string_view text) {
    std::string out;
    // The two extra bytes are for the quotes; text that needs escapes grows beyond this.
    out.reserve(text.size() + 2);
    JsonWriter::AppendEscaped(out, text);
    return out;
}

}  // namespace engine
