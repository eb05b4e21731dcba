/*
 * Converts serialised fields to and from JSON, choosing the form by the field's C++ type at
 * compile time. ReadFieldValue and WriteFieldValue are two parallel chains of branches that call
 * themselves for list elements, optional values and record members, so nested types need no code
 * of their own. A new kind of field needs a branch in both chains. References are the one kind
 * that looks beyond the value: the reader's resolver turns an id into an object, and the writer's
 * IdOf turns an object into an id.
 */
#pragma once

#include <climits>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Fields.h"
#include "engine/core/RectTransform.h"
#include "engine/diagnostics/TypeName.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/serialization/ComponentType.h"
#include "engine/serialization/FieldReader.h"
#include "engine/serialization/FieldWriter.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Json.h"
#include "engine/text/JsonWriter.h"

// How each kind of serialised field (see engine/core/Fields.h) is read from and written to a
// content file. Readers refuse what does not fit, with an error at the value's place, and leave
// the field as it was then:
//   bool                true or false
//   integers            an integer in the type's range ("expected an integer")
//   float, double       a number
//   std::string         a string
//   enums               a value's name ("expected one of: Simple, Sliced, ...")
//   Vector2/3/4         [x, y], [x, y, z], [x, y, z, w]
//   Quaternion          [x, y, z, w]
//   Color               [r, g, b, a]
//   Rect                [x, y, width, height]
//   AssetRef            {"resource": "Lesson/CharacterCard"}, {"address": "key"} or null
//   animator controllers  shared_ptr<const AnimatorController>: the controller's content form
//                       (AnimatorControllerFile) or null
//   animation clips     shared_ptr<const AnimationClip>: a clip's content form (AnimatorControllerFile's
//                       "clips" entries); a list of them names each clip once
//   Ref<T>, T*          the local id of an object or component of the same file, or null
//   records             an object of the record's fields; missing ones keep their values
//   std::vector         an array
//   std::optional       null or the value
namespace engine::detail {

// The number of floats a math type is stored as; 0 means it is not one. A new math type needs its
// size here and a branch in both ToFloats and FromFloats, and at most 4 components, the size of
// the buffers used with them.
template <class T>
inline constexpr int MathValueSize = 0;
template <>
inline constexpr int MathValueSize<Vector2> = 2;
template <>
inline constexpr int MathValueSize<Vector3> = 3;
template <>
inline constexpr int MathValueSize<Vector4> = 4;
template <>
inline constexpr int MathValueSize<Quaternion> = 4;
template <>
inline constexpr int MathValueSize<Color> = 4;
template <>
inline constexpr int MathValueSize<Rect> = 4;

// `out` must have room for MathValueSize<T> floats. The order here is the order in the file and
// has to match FromFloats.
template <class T>
void ToFloats(const T& value, float* out) {
    if constexpr (std::is_same_v<T, Vector2>) {
        out[0] = value.x, out[1] = value.y;
    } else if constexpr (std::is_same_v<T, Vector3>) {
        out[0] = value.x, out[1] = value.y, out[2] = value.z;
    } else if constexpr (std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion>) {
        out[0] = value.x, out[1] = value.y, out[2] = value.z, out[3] = value.w;
    } else if constexpr (std::is_same_v<T, Color>) {
        out[0] = value.r, out[1] = value.g, out[2] = value.b, out[3] = value.a;
    } else {
        // Rect by elimination: a math type without a branch above would land here.
        out[0] = value.x, out[1] = value.y, out[2] = value.width, out[3] = value.height;
    }
}

// The inverse of ToFloats; it relies on each type being initialised in the order its components
// are stored.
template <class T>
T FromFloats(const float* in) {
    if constexpr (std::is_same_v<T, Vector2>) {
        return {in[0], in[1]};
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return {in[0], in[1], in[2]};
    } else if constexpr (std::is_same_v<T, Vector4>) {
        return {in[0], in[1], in[2], in[3]};
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        return {in[0], in[1], in[2], in[3]};
    } else if constexpr (std::is_same_v<T, Color>) {
        return {in[0], in[1], in[2], in[3]};
    } else {
        return {in[0], in[1], in[2], in[3]};
    }
}

// What a reference field of X* may point at.
template <class X>
const ReferenceTarget& ReferenceTargetOf() {
    // Static because the target keeps a pointer to its characters, and declared first because the
    // target's initialiser uses it.
    static const std::string name = ShortTypeName(typeid(X));
    static const ReferenceTarget target = [] {
        ReferenceTarget made;
        made.name = name.c_str();
        if constexpr (std::is_same_v<X, GameObject>) {
            made.kind = ReferenceTarget::Kind::GameObject;
        } else if constexpr (std::is_same_v<X, RectTransform>) {
            made.kind = ReferenceTarget::Kind::RectTransform;
        } else if constexpr (std::is_same_v<X, Transform>) {
            made.kind = ReferenceTarget::Kind::Transform;
        } else {
            static_assert(std::is_base_of_v<Component, X>,
                          "a reference field points at a GameObject, a Transform or a component");
            made.kind = ReferenceTarget::Kind::Component;
            // Judges by type alone, with no object needed. A field of a base class accepts the
            // types derived from it.
            made.fits = [](const ComponentType& type) { return type.Is<X>(); };
        }
        return made;
    }();
    return target;
}

// Null clears the reference. A failure of any kind leaves `out` as it was.
template <class X>
bool ReadReference(const JsonDocument& json, X*& out, FieldReader& reader) {
    if (IsJsonNull(json)) {
        out = nullptr;
        return true;
    }
    std::int64_t id = 0;
    // The range makes the cast to int below lossless and refuses 0, which WriteFieldValue treats
    // as no id.
    if (!ReadJsonSigned(json, 1, INT_MAX, id)) return reader.Fail("expected a reference: a local id (1 or more) or null");
    Object* object = nullptr;
    std::string error;
    if (!reader.resolver().Resolve(static_cast<int>(id), ReferenceTargetOf<X>(), object, error)) return reader.Fail(error);
    // Resolve may succeed without giving an object; the id is then accepted and `out` keeps its
    // value.
    if (object) {
        // Resolve yields a plain Object, so the cast both gets the right pointer and confirms the
        // object's real type.
        auto* typed = dynamic_cast<X*>(object);
        if (!typed) return reader.Fail("the id " + std::to_string(id) + " is not a " + ReferenceTargetOf<X>().name);
        out = typed;
    }
    return true;
}

bool ReadAssetRef(const JsonDocument& json, AssetRef& out, FieldReader& reader);
void WriteAssetRef(const AssetRef& value, FieldWriter& writer);
bool ReadAnimatorController(const JsonDocument& json, std::shared_ptr<const AnimatorController>& out, FieldReader& reader);
void WriteAnimatorController(const std::shared_ptr<const AnimatorController>& value, FieldWriter& writer);
bool ReadAnimationClip(const JsonDocument& json, std::shared_ptr<const AnimationClip>& out, FieldReader& reader);
void WriteAnimationClip(const std::shared_ptr<const AnimationClip>& value, FieldWriter& writer);
bool ReadAnimationClips(const JsonDocument& json, std::vector<std::shared_ptr<const AnimationClip>>& out, FieldReader& reader);

// Declared ahead of the record helpers: records read and write their members through these two,
// which in turn handle records.
template <class U>
bool ReadFieldValue(const JsonDocument& json, U& out, FieldReader& reader);
template <class U>
void WriteFieldValue(const U& value, FieldWriter& writer);

// Reads the members of a record's object into it, refusing members it has no field for.
template <class U>
struct RecordMemberReader {
    // One reader serves one JSON member: it is offered the record's fields in turn and takes the
    // one whose name is `key`.
    std::string_view key;
    const JsonDocument& value;
    FieldReader& reader;
    bool found = false;
    bool ok = true;

    template <class F>
    void Field(const char* name, F& field) {
        // For the key "y" in a record of x and y, the first call returns here and the second reads
        // the value. Once a field has matched, the remaining calls do nothing.
        if (found || key != name) return;
        found = true;
        reader.EnterMember(key);
        ok = ReadFieldValue(value, field, reader);
        reader.Leave();
    }
};

// Goes through the members of the JSON, not the fields of the record, so absent fields are not
// touched and unknown members are noticed. It writes into `out` as it goes and may leave it half
// changed on failure, so callers pass a copy.
template <class U>
bool ReadRecord(const JsonDocument& json, U& out, FieldReader& reader) {
    if (!IsJsonObject(json)) return reader.Fail("expected an object");
    // The visitor callback captures nothing; what it needs travels through the opaque pointer.
    struct Context {
        U& record;
        FieldReader& reader;
        bool ok;
    } context{out, reader, true};
    VisitJsonMembers(json, &context, [](void* opaque, std::string_view key, const JsonDocument& value) {
        auto& c = *static_cast<Context*>(opaque);
        RecordMemberReader<U> member{key, value, c.reader};
        EngineJsonVisitFields(member, c.record);
        // A misspelled name is reported at its own place instead of being silently ignored.
        if (!member.found) {
            c.reader.EnterMember(key);
            c.reader.Fail("unknown field");
            c.reader.Leave();
        }
        // The member has been read by this point, so an earlier failure does not hide the errors
        // of later members.
        c.ok = c.ok && member.found && member.ok;
    });
    return context.ok;
}

// Writes every field the record declares, whether or not it differs from its default.
struct RecordMemberWriter {
    FieldWriter& writer;
    template <class F>
    void Field(const char* name, const F& field) {
        writer.json().Key(name);
        WriteFieldValue(field, writer);
    }
};

// Branch order matters where kinds overlap: the list of animation clips has to come before the
// general std::vector branch, or its check for repeated names would be passed by.
template <class U>
bool ReadFieldValue(const JsonDocument& json, U& out, FieldReader& reader) {
    if constexpr (std::is_same_v<U, bool>) {
        return ReadJsonBool(json, out) || reader.Fail("expected true or false");
    } else if constexpr (NamedEnum<U>) {
        std::string name;
        if (ReadJsonString(json, name) && EnumNames::TryParse(name, out)) return true;
        return reader.Fail("expected one of: " + EnumNames::List<U>());
    } else if constexpr (std::is_enum_v<U>) {
        // The condition is false whenever this branch is compiled, so an enum without names stops
        // the build with this message.
        static_assert(NamedEnum<U>, "an enum field needs its names: declare them with ENGINE_ENUM_NAMES");
        return false;
    } else if constexpr (JsonInteger<U>) {
        // Used when the value is a whole number that does not fit: for a 32-bit int, 3000000000 is
        // answered with the range, while 2.5 gets the plain "expected an integer".
        const auto range = [] {
            return "expected an integer from " + std::to_string(std::numeric_limits<U>::min()) + " to " +
                   std::to_string(std::numeric_limits<U>::max());
        };
        if constexpr (std::is_signed_v<U>) {
            std::int64_t number = 0;
            if (!ReadJsonSigned(json, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), number)) {
                return reader.Fail(IsJsonWholeNumber(json) ? range() : "expected an integer");
            }
            out = static_cast<U>(number);
        } else {
            std::uint64_t number = 0;
            if (!ReadJsonUnsigned(json, std::numeric_limits<U>::max(), number)) {
                return reader.Fail(IsJsonWholeNumber(json) ? range() : "expected an integer");
            }
            out = static_cast<U>(number);
        }
        return true;
    } else if constexpr (std::is_same_v<U, float>) {
        return ReadJsonFloat(json, out) || reader.Fail("expected a number");
    } else if constexpr (std::is_same_v<U, double>) {
        return ReadJsonDouble(json, out) || reader.Fail("expected a number");
    } else if constexpr (std::is_same_v<U, std::string>) {
        return ReadJsonString(json, out) || reader.Fail("expected a string");
    } else if constexpr (MathValueSize<U> > 0) {
        // Room for the largest math type; a Vector2 uses the first two.
        float values[4] = {};
        if (!ReadJsonNumbers(json, values, MathValueSize<U>, reader)) return false;
        out = FromFloats<U>(values);
        return true;
    } else if constexpr (std::is_same_v<U, AssetRef>) {
        return ReadAssetRef(json, out, reader);
    } else if constexpr (std::is_same_v<U, std::shared_ptr<const AnimatorController>>) {
        return ReadAnimatorController(json, out, reader);
    } else if constexpr (std::is_same_v<U, std::shared_ptr<const AnimationClip>>) {
        return ReadAnimationClip(json, out, reader);
    } else if constexpr (std::is_same_v<U, std::vector<std::shared_ptr<const AnimationClip>>>) {
        return ReadAnimationClips(json, out, reader);
    } else if constexpr (IsRef<U>::value) {
        // Starts from the present target, so when ReadReference succeeds without setting one, the
        // assignment below keeps the field as it was.
        typename IsRef<U>::Target* target = out.get();
        if (!ReadReference(json, target, reader)) return false;
        out = target;
        return true;
    } else if constexpr (std::is_pointer_v<U>) {
        return ReadReference(json, out, reader);
    } else if constexpr (IsStdVector<U>::value) {
        if (!IsJsonArray(json)) return reader.Fail("expected an array");
        const std::size_t size = JsonArraySize(json);
        U elements;
        elements.reserve(size);
        bool ok = true;
        for (std::size_t i = 0; i < size; ++i) {
            // Elements start from the type's defaults, not from what the list held at that index,
            // so members missing from a record in a list get default values.
            typename U::value_type element{};
            reader.EnterIndex(i);
            // The read stands left of `&&` so that it runs even after a failure: for a list of
            // integers, [1, "a", 2, true] reports both index 1 and index 3.
            ok = ReadFieldValue(JsonArrayAt(json, i), element, reader) && ok;
            reader.Leave();
            elements.push_back(std::move(element));
        }
        if (ok) out = std::move(elements);
        return ok;
    } else if constexpr (IsOptional<U>::value) {
        // Null always means the empty optional, so an optional pointer cannot be read as holding a
        // null pointer.
        if (IsJsonNull(json)) {
            out.reset();
            return true;
        }
        // Starts from a default value, not from the one held now; a record in an optional does not
        // keep its old members.
        typename U::value_type held{};
        if (!ReadFieldValue(json, held, reader)) return false;
        out = std::move(held);
        return true;
    } else if constexpr (JsonRecord<U>) {
        // The copy gives missing members their present values and is dropped on failure, since
        // ReadRecord changes its target member by member.
        U record = out;
        if (!ReadRecord(json, record, reader)) return false;
        out = std::move(record);
        return true;
    } else {
        static_assert(kUnsupportedJsonType<U>, "not a serialised field type (see engine/core/Fields.h)");
        return false;
    }
}

// Each branch has to write exactly one JSON value: the caller has already written the key or
// opened the array, and writing none or two would break the document.
template <class U>
void WriteFieldValue(const U& value, FieldWriter& writer) {
    JsonWriter& json = writer.json();
    if constexpr (std::is_same_v<U, bool>) {
        json.Bool(value);
    } else if constexpr (std::is_enum_v<U>) {
        const std::string_view name = EnumNames::Name(value);
        // A value without a name could not be read back. The error is recorded, and null fills the
        // place so the JSON stays well formed.
        if (name.empty()) {
            writer.Fail("the value " + std::to_string(static_cast<long long>(value)) + " of " +
                        ShortTypeName(typeid(U)) + " has no name");
            json.Null();
        } else {
            json.String(name);
        }
    } else if constexpr (JsonInteger<U>) {
        if constexpr (std::is_signed_v<U>) {
            json.Int(value);
        } else {
            json.UInt(value);
        }
    } else if constexpr (std::is_same_v<U, float>) {
        json.Float(value);
    } else if constexpr (std::is_same_v<U, double>) {
        json.Double(value);
    } else if constexpr (std::is_same_v<U, std::string>) {
        json.String(value);
    } else if constexpr (MathValueSize<U> > 0) {
        float values[4] = {};
        ToFloats(value, values);
        json.BeginArray();
        for (int i = 0; i < MathValueSize<U>; ++i) json.Float(values[i]);
        json.EndArray();
    } else if constexpr (std::is_same_v<U, AssetRef>) {
        WriteAssetRef(value, writer);
    } else if constexpr (std::is_same_v<U, std::shared_ptr<const AnimatorController>>) {
        WriteAnimatorController(value, writer);
    } else if constexpr (std::is_same_v<U, std::shared_ptr<const AnimationClip>>) {
        WriteAnimationClip(value, writer);
    } else if constexpr (IsRef<U>::value || std::is_pointer_v<U>) {
        const Object* object = nullptr;
        if constexpr (IsRef<U>::value) {
            object = value.get();
        } else {
            object = value;
        }
        // Ids start at 1, so 0 means the object has none here, and the reference is written as
        // null.
        if (const int id = writer.IdOf(object)) {
            json.Int(id);
        } else {
            json.Null();
        }
    } else if constexpr (IsStdVector<U>::value) {
        // Lists of animation clips come through here too; their elements reach WriteAnimationClip
        // one by one.
        json.BeginArray();
        // The cast hands over the element type itself even where iteration yields a proxy, as
        // std::vector<bool> may, so that the right branch is chosen.
        for (const auto& element : value) WriteFieldValue(static_cast<const typename U::value_type&>(element), writer);
        json.EndArray();
    } else if constexpr (IsOptional<U>::value) {
        if (value) {
            WriteFieldValue(*value, writer);
        } else {
            json.Null();
        }
    } else if constexpr (JsonRecord<U>) {
        json.BeginObject();
        RecordMemberWriter members{writer};
        // The same visit that ReadRecord uses, so a record's field list serves both directions.
        EngineJsonVisitFields(members, value);
        json.EndObject();
    } else {
        static_assert(kUnsupportedJsonType<U>, "not a serialised field type (see engine/core/Fields.h)");
    }
}

}  // namespace engine::detail
