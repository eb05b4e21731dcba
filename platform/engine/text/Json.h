#pragma once

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/text/JsonLexer.h"
#include "engine/text/JsonLimits.h"
#include "engine/text/JsonWriter.h"

// Declares the JSON fields of a plain record, in declaration order (the order they are written
// in). Place it right after the struct, in the struct's own namespace, without a semicolon. A
// struct declared inside a class is declared after that class, by its qualified name.
//
//     namespace TB::QL {
//     struct CharacterData {
//         int characterID = 0;
//         bool isStrengthen = false;
//         std::vector<StrokeData> strokes;  // StrokeData is declared as a record too
//     };
//     ENGINE_JSON_RECORD(CharacterData, characterID, isStrengthen, strokes)
//     }  // namespace TB::QL
//
// Field types: bool, integers, enums (as their number), float, double, std::string, other
// records, std::vector of any of these, and std::optional or std::shared_ptr of any of these
// for a value that may be absent: written as null when empty, read back empty from null. Up to
// 256 fields.
#define ENGINE_JSON_RECORD(Type, ...)                                                        \
    template <class EngineJsonVisitorT, class EngineJsonSelfT>                               \
        requires ::std::is_same_v<::std::remove_const_t<EngineJsonSelfT>, Type>              \
    void EngineJsonVisitFields([[maybe_unused]] EngineJsonVisitorT& visitor,                 \
                               [[maybe_unused]] EngineJsonSelfT& record) {                   \
        ENGINE_JSON_DETAIL_FOR_EACH(ENGINE_JSON_DETAIL_FIELD, __VA_ARGS__)                 \
    }

// The same for a record that keeps what it does not declare: `holder`, an
// engine::JsonUnknownMembers member of the record (not listed among the fields), takes every
// member of the text that names none of the fields, and they are written back after the
// fields, so a record read from a newer program's text loses nothing when it is written again.
//
//     struct CharacterData {
//         int characterID = 0;
//         engine::JsonUnknownMembers unknownMembers;
//     };
//     ENGINE_JSON_RECORD_KEEPING_UNKNOWN(CharacterData, unknownMembers, characterID)
#define ENGINE_JSON_RECORD_KEEPING_UNKNOWN(Type, holder, ...)                                \
    template <class EngineJsonVisitorT, class EngineJsonSelfT>                               \
        requires ::std::is_same_v<::std::remove_const_t<EngineJsonSelfT>, Type>              \
    void EngineJsonVisitFields([[maybe_unused]] EngineJsonVisitorT& visitor,                 \
                               [[maybe_unused]] EngineJsonSelfT& record) {                   \
        ENGINE_JSON_DETAIL_FOR_EACH(ENGINE_JSON_DETAIL_FIELD, __VA_ARGS__)                 \
        ::engine::detail::VisitUnknownMembers(                                               \
            visitor, record.holder, {ENGINE_JSON_DETAIL_FOR_EACH(ENGINE_JSON_DETAIL_NAME, __VA_ARGS__)}); \
    }                                                                                        \
    constexpr bool EngineJsonKeepsUnknownMembers(const Type*) { return true; }

// Names the fields a record cannot be read without, after its ENGINE_JSON_RECORD: a record whose
// object lacks one of them does not fit (a list leaves it out, a report names the missing
// member), so a record that lost its identity is never read as the default one.
//
//     ENGINE_JSON_REQUIRED(CharacterData, characterID, proficiency)
#define ENGINE_JSON_REQUIRED(Type, ...)                                                            \
    inline ::std::span<const ::std::string_view> EngineJsonRequiredFields(const Type*) {           \
        static constexpr ::std::string_view names[] = {                                          \
            ENGINE_JSON_DETAIL_FOR_EACH(ENGINE_JSON_DETAIL_NAME, __VA_ARGS__)};                  \
        return names;                                                                            \
    }

#define ENGINE_JSON_DETAIL_FIELD(field) visitor.Field(#field, record.field);
#define ENGINE_JSON_DETAIL_NAME(field) ::std::string_view(#field),

// Applies a macro to each argument; the nested rescans allow up to 256 arguments.
#define ENGINE_JSON_DETAIL_PARENS ()
#define ENGINE_JSON_DETAIL_EXPAND(...) \
    ENGINE_JSON_DETAIL_EXPAND4(ENGINE_JSON_DETAIL_EXPAND4(ENGINE_JSON_DETAIL_EXPAND4(ENGINE_JSON_DETAIL_EXPAND4(__VA_ARGS__))))
#define ENGINE_JSON_DETAIL_EXPAND4(...) \
    ENGINE_JSON_DETAIL_EXPAND3(ENGINE_JSON_DETAIL_EXPAND3(ENGINE_JSON_DETAIL_EXPAND3(ENGINE_JSON_DETAIL_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_DETAIL_EXPAND3(...) \
    ENGINE_JSON_DETAIL_EXPAND2(ENGINE_JSON_DETAIL_EXPAND2(ENGINE_JSON_DETAIL_EXPAND2(ENGINE_JSON_DETAIL_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_DETAIL_EXPAND2(...) \
    ENGINE_JSON_DETAIL_EXPAND1(ENGINE_JSON_DETAIL_EXPAND1(ENGINE_JSON_DETAIL_EXPAND1(ENGINE_JSON_DETAIL_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_DETAIL_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_DETAIL_FOR_EACH(macro, ...) \
    __VA_OPT__(ENGINE_JSON_DETAIL_EXPAND(ENGINE_JSON_DETAIL_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_JSON_DETAIL_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ENGINE_JSON_DETAIL_FOR_EACH_AGAIN ENGINE_JSON_DETAIL_PARENS(macro, __VA_ARGS__))
#define ENGINE_JSON_DETAIL_FOR_EACH_AGAIN() ENGINE_JSON_DETAIL_FOR_EACH_STEP

namespace engine {

// Free-form JSON (the backend configuration and similar), keys in document order. Only sources
// include <nlohmann/json.hpp> to work with it.
using JsonDocument = nlohmann::ordered_json;

// A value that a record read could not take. It is named by where it stood in the text, never by
// what it held, so it may be logged when the text is private.
struct JsonReadIssue {
    // Members by name and list elements by their index in the text's array, from the top level:
    // "CharactersData.characterDatas[3]".
    std::string path;
    // For a list element left out because a value inside it could not be read: that value's
    // place within the element (".characterID"); empty otherwise.
    std::string inner;
    // True for a list element that was left out; false for a member, whose field kept its value.
    bool dropped = false;
    // The value (or, for a list element left out, the value `inner` names) was not there at all.
    bool missing = false;

    bool operator==(const JsonReadIssue&) const = default;
};

// The members of a record's object that name none of its fields, as they were read: each key with
// its value as compact JSON text (the record writer's rules), in the text's order. Records
// declared with ENGINE_JSON_RECORD_KEEPING_UNKNOWN hold one; a read replaces what it holds by
// the text's, a write appends them after the fields.
class JsonUnknownMembers {
public:
    struct Member {
        std::string key;
        std::string json;
        bool operator==(const Member&) const = default;
    };

    bool empty() const { return _members.empty(); }
    std::size_t size() const { return _members.size(); }
    const std::vector<Member>& Members() const { return _members; }
    // `json` must be one JSON value and `key` must name none of the record's fields.
    void Add(std::string key, std::string json) { _members.push_back({std::move(key), std::move(json)}); }
    void Clear() { _members.clear(); }

    bool operator==(const JsonUnknownMembers&) const = default;

private:
    std::vector<Member> _members;
};

// Asks a record read (Json::FromJson) to account for what it could not take, at any depth.
struct JsonReadReport {
    // Leaves out, whole, a list element that holds a value it cannot read (at any depth), rather
    // than keeping it with that field's current value: for lists whose half-read elements would
    // say something false, such as a record that lost its id.
    bool dropDamagedElements = false;
    // In the order of the record's fields and of the lists' elements, outer before inner.
    std::vector<JsonReadIssue> issues;
    // Members named more than once in one object, by their place as issues name it
    // ("CharactersData.characterDatas[3].proficiency"), once per repeat, in the text's order. The
    // read takes the last of them, so what the earlier ones held is in the text alone.
    std::vector<std::string> repeatedKeys;
};

namespace detail {

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class Allocator>
struct IsStdVector<std::vector<T, Allocator>> : std::true_type {};

// A value that may be absent, and what it holds when present.
template <class T>
struct JsonMaybe : std::false_type {};
template <class T>
struct JsonMaybe<std::optional<T>> : std::true_type {
    using Held = T;
};
template <class T>
struct JsonMaybe<std::shared_ptr<T>> : std::true_type {
    using Held = T;
};

template <class T>
void SetMaybe(std::optional<T>& value, T&& fresh) {
    value = std::move(fresh);
}
template <class T>
void SetMaybe(std::shared_ptr<T>& value, T&& fresh) {
    value = std::make_shared<T>(std::move(fresh));
}

// Character types are text, not numbers; records hold text as std::string.
template <class T>
concept JsonInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                      !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> &&
                      !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

class JsonFieldWriter;
class JsonFieldReader;

template <class T>
concept JsonRecord = requires(JsonFieldWriter& writer, const T& record) { EngineJsonVisitFields(writer, record); };

template <class>
inline constexpr bool kUnsupportedJsonType = false;

// Declared with ENGINE_JSON_RECORD_KEEPING_UNKNOWN.
template <class T>
concept JsonKeepsUnknownMembers = requires(const T* record) { EngineJsonKeepsUnknownMembers(record); };

// Declared with ENGINE_JSON_REQUIRED.
template <class T>
concept JsonHasRequiredFields = requires(const T* record) { EngineJsonRequiredFields(record); };

// Hands a record's unknown members to the visitors that deal in them; the others never see them.
template <class Visitor, class Holder>
void VisitUnknownMembers(Visitor& visitor, Holder& holder, std::initializer_list<std::string_view> fieldNames) {
    if constexpr (requires { visitor.UnknownMembers(holder, fieldNames); }) visitor.UnknownMembers(holder, fieldNames);
}

// The members of `object` that none of `fieldNames` names, into `into` (emptied first).
void CollectUnknownMembers(const JsonDocument& object, std::initializer_list<std::string_view> fieldNames,
                           JsonUnknownMembers& into);

// Reading primitives over a parsed node, in Json.cpp. Each returns false, leaving `out` as it
// was, when the node's JSON type or range does not fit.
bool ReadJsonBool(const JsonDocument& node, bool& out);
bool ReadJsonSigned(const JsonDocument& node, std::int64_t min, std::int64_t max, std::int64_t& out);
bool ReadJsonUnsigned(const JsonDocument& node, std::uint64_t max, std::uint64_t& out);
bool ReadJsonFloat(const JsonDocument& node, float& out);
bool ReadJsonDouble(const JsonDocument& node, double& out);
bool ReadJsonString(const JsonDocument& node, std::string& out);
bool IsJsonNull(const JsonDocument& node);
bool IsJsonObject(const JsonDocument& node);
bool IsJsonArray(const JsonDocument& node);
std::size_t JsonArraySize(const JsonDocument& array);
const JsonDocument& JsonArrayAt(const JsonDocument& array, std::size_t index);
const JsonDocument* FindJsonMember(const JsonDocument& object, std::string_view key);

// Where a read stands in the text and what it could not take there, for a JsonReadReport. Reads
// pass it down as a pointer, null when nobody asked, so an unreported read pays nothing.
class JsonReadTrail {
public:
    explicit JsonReadTrail(bool dropDamagedElements) : _dropDamagedElements(dropDamagedElements) {}

    void EnterMember(std::size_t fieldIndex, std::string_view name);
    void EnterElement(std::size_t index);
    void Leave();
    // The value at the current place does not fit its field.
    void Mistyped();
    // A member the record needs is not at the current place.
    void Missing();
    std::size_t Count() const { return _issues.size(); }
    // At an element just read (`fitted` when it fitted), `before` being Count() before it:
    // whether it joins its list. One left out is reported, and what made it so is folded into
    // that one issue.
    bool KeepElement(bool fitted, std::size_t before);
    // Appends the issues in field and element order.
    void MoveTo(std::vector<JsonReadIssue>& issues);

private:
    struct Entry {
        // Field and element indexes of the place, so both readers give one order.
        std::vector<std::uint32_t> order;
        JsonReadIssue issue;
    };

    bool _dropDamagedElements;
    std::string _path;
    std::vector<std::size_t> _pathLengths;
    std::vector<std::uint32_t> _order;
    std::vector<Entry> _issues;
};

// Parses `text`, requires an object at the top level and hands it to `read`; the places of
// repeated members go to `repeatedKeys` when it is given.
using JsonRecordReadFn = void (*)(const JsonDocument& root, void* record);
bool ParseJsonRecord(std::string_view text, std::string* error, JsonRecordReadFn read, void* record,
                     std::vector<std::string>* repeatedKeys = nullptr);

// Finds a field's index among a record's fields.
struct JsonFieldIndexFinder {
    std::string_view name;
    std::size_t index = 0;
    std::size_t found = static_cast<std::size_t>(-1);
    template <class V>
    void Field(const char* field, const V&) {
        if (found == static_cast<std::size_t>(-1) && name == field) found = index;
        ++index;
    }
};

// Each required field of T with its index among the record's fields, found once per type.
template <class T>
const std::vector<std::pair<std::string_view, std::size_t>>& RequiredFieldIndexes() {
    static const auto indexes = [] {
        using Finder = JsonFieldIndexFinder;
        std::vector<std::pair<std::string_view, std::size_t>> out;
        const T probe{};
        for (std::string_view name : EngineJsonRequiredFields(&probe)) {
            Finder finder{name};
            EngineJsonVisitFields(finder, probe);
            out.emplace_back(name, finder.found);
        }
        return out;
    }();
    return indexes;
}

// Whether every required field of T is present (`present(name, index)`); each missing one is
// reported on the trail.
template <class T, class Present>
bool HasRequiredFields(JsonReadTrail* trail, Present present) {
    bool whole = true;
    for (const auto& [name, index] : RequiredFieldIndexes<T>()) {
        if (present(name, index)) continue;
        whole = false;
        if (trail == nullptr) break;
        trail->EnterMember(index, name);
        trail->Missing();
        trail->Leave();
    }
    return whole;
}

template <class T>
void WriteJsonValue(JsonWriter& writer, const T& value);
template <class T>
bool ReadJsonValue(const JsonDocument& node, T& value, JsonReadTrail* trail = nullptr);

class JsonFieldWriter {
public:
    explicit JsonFieldWriter(JsonWriter& writer) : _writer(writer) {}

    template <class T>
    void Field(const char* name, const T& value) {
        _writer.Key(name);
        WriteJsonValue(_writer, value);
    }

    void UnknownMembers(const JsonUnknownMembers& members, std::initializer_list<std::string_view>) {
        for (const auto& member : members.Members()) {
            _writer.Key(member.key);
            _writer.Raw(member.json);
        }
    }

private:
    JsonWriter& _writer;
};

class JsonFieldReader {
public:
    // `mistyped`, when given, collects the names of members present with a value that does not
    // fit their field; `trail`, when given, what could not be read at any depth.
    explicit JsonFieldReader(const JsonDocument& object, std::vector<std::string>* mistyped = nullptr,
                             JsonReadTrail* trail = nullptr)
        : _object(object), _mistyped(mistyped), _trail(trail) {}

    // A missing or mistyped member keeps the field's current value.
    template <class T>
    void Field(const char* name, T& value) {
        const std::size_t index = _index++;
        const JsonDocument* member = FindJsonMember(_object, name);
        if (member == nullptr) return;
        if (_trail != nullptr) _trail->EnterMember(index, name);
        if (!ReadJsonValue(*member, value, _trail)) {
            if (_mistyped != nullptr) _mistyped->emplace_back(name);
            if (_trail != nullptr) _trail->Mistyped();
        }
        if (_trail != nullptr) _trail->Leave();
    }

    void UnknownMembers(JsonUnknownMembers& members, std::initializer_list<std::string_view> fieldNames) {
        CollectUnknownMembers(_object, fieldNames, members);
    }

private:
    const JsonDocument& _object;
    std::vector<std::string>* _mistyped;
    JsonReadTrail* _trail;
    std::size_t _index = 0;
};

template <class T>
void WriteJsonValue(JsonWriter& writer, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        if constexpr (std::is_signed_v<Underlying>) {
            writer.Int(static_cast<std::int64_t>(value));
        } else {
            writer.UInt(static_cast<std::uint64_t>(value));
        }
    } else if constexpr (JsonInteger<T>) {
        if constexpr (std::is_signed_v<T>) {
            writer.Int(value);
        } else {
            writer.UInt(value);
        }
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.Double(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String(value);
    } else if constexpr (IsStdVector<T>::value) {
        if (!writer.BeginArray()) return;
        for (const auto& element : value) {
            WriteJsonValue(writer, static_cast<const typename T::value_type&>(element));
        }
        writer.EndArray();
    } else if constexpr (JsonMaybe<T>::value) {
        if (value) {
            WriteJsonValue(writer, *value);
        } else {
            writer.Null();
        }
    } else if constexpr (JsonRecord<T>) {
        if (!writer.BeginObject()) return;
        JsonFieldWriter fields(writer);
        EngineJsonVisitFields(fields, value);
        writer.EndObject();
    } else {
        static_assert(kUnsupportedJsonType<T>, "not a JSON field type; declare records with ENGINE_JSON_RECORD");
    }
}

template <class T>
bool ReadJsonValue(const JsonDocument& node, T& value, JsonReadTrail* trail) {
    if constexpr (std::is_same_v<T, bool>) {
        return ReadJsonBool(node, value);
    } else if constexpr (std::is_enum_v<T> || JsonInteger<T>) {
        using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                   std::type_identity<T>>::type;
        if constexpr (std::is_signed_v<Number>) {
            std::int64_t number = 0;
            if (!ReadJsonSigned(node, std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max(), number)) {
                return false;
            }
            value = static_cast<T>(number);
        } else {
            std::uint64_t number = 0;
            if (!ReadJsonUnsigned(node, std::numeric_limits<Number>::max(), number)) {
                return false;
            }
            value = static_cast<T>(number);
        }
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        return ReadJsonFloat(node, value);
    } else if constexpr (std::is_same_v<T, double>) {
        return ReadJsonDouble(node, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadJsonString(node, value);
    } else if constexpr (IsStdVector<T>::value) {
        if (!IsJsonArray(node)) {
            return false;
        }
        T elements;
        std::size_t size = JsonArraySize(node);
        elements.reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
            typename T::value_type element{};
            bool fitted = false;
            if (trail == nullptr) {
                fitted = ReadJsonValue(JsonArrayAt(node, i), element);
            } else {
                const std::size_t before = trail->Count();
                trail->EnterElement(i);
                fitted = trail->KeepElement(ReadJsonValue(JsonArrayAt(node, i), element, trail), before);
                trail->Leave();
            }
            if (fitted) elements.push_back(std::move(element));
        }
        value = std::move(elements);
        return true;
    } else if constexpr (JsonMaybe<T>::value) {
        using Held = typename JsonMaybe<T>::Held;
        if (IsJsonNull(node)) {
            value.reset();
            return true;
        }
        // A fresh value, so a pointee that others share is never changed by a read.
        Held fresh{};
        if (!ReadJsonValue(node, fresh, trail)) return false;
        SetMaybe(value, std::move(fresh));
        return true;
    } else if constexpr (JsonRecord<T>) {
        if (!IsJsonObject(node)) {
            return false;
        }
        if constexpr (JsonHasRequiredFields<T>) {
            // Read aside: a record that does not fit leaves the field as it was.
            T fresh = value;
            JsonFieldReader fields(node, nullptr, trail);
            EngineJsonVisitFields(fields, fresh);
            const bool whole = HasRequiredFields<T>(
                trail, [&](std::string_view name, std::size_t) { return FindJsonMember(node, name) != nullptr; });
            if (whole) value = std::move(fresh);
            return whole;
        } else {
            JsonFieldReader fields(node, nullptr, trail);
            EngineJsonVisitFields(fields, value);
            return true;
        }
    } else {
        static_assert(kUnsupportedJsonType<T>, "not a JSON field type; declare records with ENGINE_JSON_RECORD");
        return false;
    }
}

// Reads a record straight from its text, without building a document: the fast path of
// Json::FromJson. It gives up, and FromJson reads the text through the document instead, at
// anything the two could judge differently (a broken text, a member named twice, a number out
// of range) and at what only the document can do (an unknown member to keep, or, when a report
// is asked for, one that might be named twice), so both paths always make the same record.
// Each Read* consumes one value and is true when it fitted; a value that does not fit is skipped
// (false, still Ok()).
class JsonPullReader {
public:
    explicit JsonPullReader(std::string_view text) : _lexer(text) {}

    bool Ok() const { return _ok; }
    void GiveUp() { _ok = false; }

    // An object or array whose bracket is next: false (nothing consumed) when it is not.
    bool BeginObject() { return Begin('{'); }
    bool BeginArray() { return Begin('['); }
    // The next member of the open object, its decoded key in `key` (valid until the next call);
    // false at its end or when reading stopped. `first` starts true for each object.
    bool NextMember(bool& first, std::string_view& key);
    bool NextElement(bool& first);
    void SkipValue();
    // Consumes a null when one is next.
    bool ReadNull();
    bool ReadBool(bool& out);
    bool ReadSigned(std::int64_t min, std::int64_t max, std::int64_t& out);
    bool ReadUnsigned(std::uint64_t max, std::uint64_t& out);
    bool ReadFloat(float& out);
    bool ReadDouble(double& out);
    bool ReadString(std::string& out);
    // Only white space follows.
    bool End();

private:
    bool Begin(char bracket);
    bool Close(char bracket, bool& first);
    // The next number as the document reader would hold it; false (value consumed) when the next
    // value is not a number.
    bool Number(JsonDocument& node);

    JsonLexer _lexer;
    int _depth = 0;
    bool _ok = true;
    std::string _key;
};

template <class T>
bool PullJsonValue(JsonPullReader& reader, T& value, JsonReadTrail* trail);

// Finds the field a member names and reads it.
class JsonFieldPuller {
public:
    using Mistyped = std::vector<std::pair<int, const char*>>;
    static constexpr std::size_t MaxFields = 256;

    JsonFieldPuller(JsonPullReader& reader, std::bitset<MaxFields>& seen, Mistyped* mistyped, JsonReadTrail* trail)
        : _reader(reader), _seen(seen), _mistyped(mistyped), _trail(trail) {}

    void Find(std::string_view key) {
        _key = key;
        _index = 0;
        _found = false;
    }
    bool Found() const { return _found; }
    // Before the first member, for a record that keeps unknown members: a visit after this finds
    // no field (none is named by the empty text) and empties the holder.
    void Prepare() {
        Find({});
        _preparing = true;
    }

    // Field names are the macro's string literals, so their length is known here.
    template <std::size_t N, class T>
    void Field(const char (&name)[N], T& value) {
        const int index = _index++;
        if (_found || _key.size() != N - 1 || _key.compare(0, N - 1, name, N - 1) != 0) return;
        _found = true;
        // The document keeps only the last of repeated members; let it decide.
        if (_seen.test(static_cast<std::size_t>(index))) {
            _reader.GiveUp();
            return;
        }
        _seen.set(static_cast<std::size_t>(index));
        if (_trail != nullptr) _trail->EnterMember(static_cast<std::size_t>(index), name);
        if (!PullJsonValue(_reader, value, _trail) && _reader.Ok()) {
            if (_mistyped != nullptr) _mistyped->emplace_back(index, name);
            if (_trail != nullptr) _trail->Mistyped();
        }
        if (_trail != nullptr) _trail->Leave();
    }

    // Only a text without unknown members is read here (the document reader collects them), so
    // the holder is emptied and stays empty.
    void UnknownMembers(JsonUnknownMembers& members, std::initializer_list<std::string_view>) {
        if (_preparing) members.Clear();
        _preparing = false;
    }

private:
    JsonPullReader& _reader;
    std::bitset<MaxFields>& _seen;
    Mistyped* _mistyped;
    JsonReadTrail* _trail;
    std::string_view _key;
    int _index = 0;
    bool _found = false;
    bool _preparing = false;
};

template <class T>
bool PullJsonRecordFields(JsonPullReader& reader, T& record, JsonFieldPuller::Mistyped* mistyped, JsonReadTrail* trail) {
    if (!reader.BeginObject()) {
        reader.SkipValue();
        return false;
    }
    std::bitset<JsonFieldPuller::MaxFields> seen;
    JsonFieldPuller fields(reader, seen, mistyped, trail);
    if constexpr (JsonKeepsUnknownMembers<T>) {
        fields.Prepare();
        EngineJsonVisitFields(fields, record);
    }
    bool first = true;
    std::string_view key;
    while (reader.NextMember(first, key)) {
        fields.Find(key);
        EngineJsonVisitFields(fields, record);
        if (!fields.Found()) {
            // A member to keep, or one a report must see is not named twice: the document decides.
            if (JsonKeepsUnknownMembers<T> || trail != nullptr) {
                reader.GiveUp();
                return false;
            }
            reader.SkipValue();
        }
        if (!reader.Ok()) return false;
    }
    if (!reader.Ok()) return false;
    if constexpr (JsonHasRequiredFields<T>) {
        return HasRequiredFields<T>(trail, [&](std::string_view, std::size_t index) {
            return index < JsonFieldPuller::MaxFields && seen.test(index);
        });
    }
    return true;
}

template <class T>
bool PullJsonValue(JsonPullReader& reader, T& value, JsonReadTrail* trail) {
    if constexpr (std::is_same_v<T, bool>) {
        return reader.ReadBool(value);
    } else if constexpr (std::is_enum_v<T> || JsonInteger<T>) {
        using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                   std::type_identity<T>>::type;
        if constexpr (std::is_signed_v<Number>) {
            std::int64_t number = 0;
            if (!reader.ReadSigned(std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max(), number)) {
                return false;
            }
            value = static_cast<T>(number);
        } else {
            std::uint64_t number = 0;
            if (!reader.ReadUnsigned(std::numeric_limits<Number>::max(), number)) return false;
            value = static_cast<T>(number);
        }
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        return reader.ReadFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return reader.ReadDouble(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return reader.ReadString(value);
    } else if constexpr (IsStdVector<T>::value) {
        if (!reader.BeginArray()) {
            reader.SkipValue();
            return false;
        }
        T elements;
        bool first = true;
        for (std::size_t index = 0; reader.NextElement(first); ++index) {
            typename T::value_type element{};
            bool fitted = false;
            if (trail == nullptr) {
                fitted = PullJsonValue(reader, element, nullptr);
            } else {
                const std::size_t before = trail->Count();
                trail->EnterElement(index);
                fitted = PullJsonValue(reader, element, trail);
                // After a give-up the trail is thrown away: what it holds no longer matters.
                fitted = reader.Ok() && trail->KeepElement(fitted, before);
                trail->Leave();
            }
            if (!reader.Ok()) return false;
            if (fitted) elements.push_back(std::move(element));
        }
        if (!reader.Ok()) return false;
        value = std::move(elements);
        return true;
    } else if constexpr (JsonMaybe<T>::value) {
        using Held = typename JsonMaybe<T>::Held;
        if (reader.ReadNull()) {
            value.reset();
            return true;
        }
        Held fresh{};
        if (!PullJsonValue(reader, fresh, trail)) return false;
        SetMaybe(value, std::move(fresh));
        return true;
    } else if constexpr (JsonRecord<T>) {
        if constexpr (JsonHasRequiredFields<T>) {
            T fresh = value;
            if (!PullJsonRecordFields(reader, fresh, nullptr, trail)) return false;
            value = std::move(fresh);
            return true;
        } else {
            return PullJsonRecordFields(reader, value, nullptr, trail);
        }
    } else {
        static_assert(kUnsupportedJsonType<T>, "not a JSON field type; declare records with ENGINE_JSON_RECORD");
        return false;
    }
}

// The whole text as one record; false when the fast path cannot vouch for the result.
template <class T>
bool PullJsonRecord(std::string_view text, T& record, std::vector<std::string>* mistyped, JsonReadTrail* trail) {
    JsonPullReader reader(text);
    JsonFieldPuller::Mistyped wrong;
    if (!PullJsonRecordFields(reader, record, mistyped ? &wrong : nullptr, trail) || !reader.End()) return false;
    if (mistyped != nullptr) {
        std::sort(wrong.begin(), wrong.end());
        for (const auto& [index, name] : wrong) mistyped->emplace_back(name);
    }
    return true;
}

// Counts the unknown members a record and the records inside it hold.
class JsonUnknownMemberCounter {
public:
    std::size_t count = 0;

    template <class T>
    void Field(const char*, const T& value) {
        Count(value);
    }
    void UnknownMembers(const JsonUnknownMembers& members, std::initializer_list<std::string_view>) {
        count += members.size();
    }

private:
    template <class T>
    void Count(const T& value) {
        if constexpr (IsStdVector<T>::value) {
            for (const auto& element : value) Count(static_cast<const typename T::value_type&>(element));
        } else if constexpr (JsonMaybe<T>::value) {
            if (value) Count(*value);
        } else if constexpr (JsonRecord<T>) {
            EngineJsonVisitFields(*this, value);
        }
    }
};

}  // namespace detail

// The engine's serialiser of plain records declared with ENGINE_JSON_RECORD, and the JSON
// document helpers beside it. Nothing here throws; failures come back as false or empty.
//
// What the reader accepts is strict JSON (RFC 8259) and nothing more: valid UTF-8, no raw NUL
// byte anywhere (so a text cannot end early at one), numbers within the range of a double, and
// at most JsonLimits::MaxDepth levels of nesting. The writer refuses the same depth. Error texts
// name the byte where reading stopped and quote at most a short printable excerpt of the input.
class Json {
public:
    Json() = delete;

    // Fields in declaration order, compact unless `prettyPrint`. Output rules: JsonWriter. Empty,
    // with the reason in `error`, when the record nests deeper than the limit.
    template <class T>
        requires detail::JsonRecord<T>
    static std::string ToJson(const T& record, bool prettyPrint = false, std::string* error = nullptr) {
        JsonWriter writer(prettyPrint);
        detail::WriteJsonValue(writer, record);
        if (writer.Failed() && error != nullptr) *error = TooDeepToWrite();
        return writer.TakeText();
    }

    // Reads the fields present in `text` into `record`: missing fields keep their current
    // values, unknown ones are ignored (or kept, by a record declared with
    // ENGINE_JSON_RECORD_KEEPING_UNKNOWN), mistyped ones are skipped (their names go to `mistyped`
    // when given, for the record's own fields). Returns false, with the reason in `error` and
    // `record` untouched, if the text is not JSON or its top level is not an object.
    template <class T>
        requires detail::JsonRecord<T>
    static bool FromJson(std::string_view text, T& record, std::string* error = nullptr,
                         std::vector<std::string>* mistyped = nullptr) {
        return Read(text, record, error, mistyped, nullptr);
    }

    // The same read, which also accounts in `report` for every value it could not take, nested
    // records' members and list elements included (and, when the report asks, leaves damaged
    // list elements out). Nothing is added to the report when the read fails.
    template <class T>
        requires detail::JsonRecord<T>
    static bool FromJson(std::string_view text, T& record, std::string* error, JsonReadReport& report) {
        return Read(text, record, error, nullptr, &report);
    }

    // A value-initialised record read from `text`, or nothing where FromJson would fail.
    template <class T>
        requires detail::JsonRecord<T>
    static std::optional<T> Parse(std::string_view text, std::string* error = nullptr) {
        T record{};
        if (!FromJson(text, record, error)) {
            return std::nullopt;
        }
        return record;
    }

    // Any JSON value at the top level. On failure `out` is untouched and `error` says why. The
    // document keeps the last of members named more than once in one object; their places (as
    // JsonReadReport::repeatedKeys names them) go to `repeatedKeys` when it is given, and only
    // then does the read pay for looking.
    static bool TryParseDocument(std::string_view text, JsonDocument& out, std::string* error = nullptr,
                                 std::vector<std::string>* repeatedKeys = nullptr);

    // Places such as repeatedKeys holds, for a log line: each quoted and cut short, at most ten
    // and then how many more ("a", "b[1].c" and 3 more).
    static std::string QuotePlaces(const std::vector<std::string>& places);

    // How many unknown members the record and the records inside it keep.
    template <class T>
        requires detail::JsonRecord<T>
    static std::size_t UnknownMemberCount(const T& record) {
        detail::JsonUnknownMemberCounter counter;
        EngineJsonVisitFields(counter, record);
        return counter.count;
    }

    // The document's text with the record writer's rules (numbers held as double use the double
    // rules). Binary values are written as arrays of byte values. Empty, with the reason in
    // `error`, when the document nests deeper than the limit.
    static std::string Dump(const JsonDocument& document, bool prettyPrint = false, std::string* error = nullptr);

    // `text` as a quoted JSON string, for code that writes JSON by hand.
    static std::string Escape(std::string_view text);

    // A reader's error without its excerpt of the input, for texts that may hold secrets
    // (settings, preferences): only where reading stopped and why.
    static std::string ErrorWithoutExcerpt(std::string_view error);

private:
    template <class T>
    static bool Read(std::string_view text, T& record, std::string* error, std::vector<std::string>* mistyped,
                     JsonReadReport* report) {
        // Most texts read straight into the record; the document decides the rest.
        {
            T pulled = record;
            std::vector<std::string> pulledMistyped;
            std::optional<detail::JsonReadTrail> trail;
            if (report != nullptr) trail.emplace(report->dropDamagedElements);
            if (detail::PullJsonRecord(text, pulled, mistyped ? &pulledMistyped : nullptr, trail ? &*trail : nullptr)) {
                record = std::move(pulled);
                if (mistyped != nullptr) mistyped->insert(mistyped->end(), pulledMistyped.begin(), pulledMistyped.end());
                if (trail) trail->MoveTo(report->issues);
                return true;
            }
        }
        struct Target {
            T record;
            std::vector<std::string>* mistyped;
            std::optional<detail::JsonReadTrail> trail;
        } target{record, mistyped, std::nullopt};
        if (report != nullptr) target.trail.emplace(report->dropDamagedElements);
        auto read = [](const JsonDocument& root, void* opaque) {
            auto& into = *static_cast<Target*>(opaque);
            detail::JsonFieldReader fields(root, into.mistyped, into.trail ? &*into.trail : nullptr);
            EngineJsonVisitFields(fields, into.record);
        };
        std::vector<std::string> repeated;
        if (!detail::ParseJsonRecord(text, error, read, &target, report != nullptr ? &repeated : nullptr)) {
            return false;
        }
        record = std::move(target.record);
        if (target.trail) target.trail->MoveTo(report->issues);
        if (report != nullptr) report->repeatedKeys.insert(report->repeatedKeys.end(), repeated.begin(), repeated.end());
        return true;
    }

    static std::string TooDeepToWrite();
};

}  // namespace engine
