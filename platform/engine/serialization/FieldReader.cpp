/*
 * Tracks where in a content file a value is being read and reads the basic JSON shapes that field
 * values are made of. Callers enter and leave members and indices around each read, so that a
 * failure can be recorded with its full place.
 */
#include "engine/serialization/FieldReader.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/text/Json.h"

namespace engine {

// With the base "/Root/Tap", a member "sizes" and the index 2, the result is "/Root/Tap.sizes[2]".
// Without a base the text starts with the first part.
std::string FieldReader::Path() const {
    std::string path = _base ? *_base : std::string();
    for (const auto& part : _parts) {
        if (part.kind == PartKind::Member) {
            path += '.';
            path += part.text;
        } else {
            path += '[' + std::to_string(part.index) + ']';
        }
    }
    return path;
}

bool FieldReader::Fail(std::string_view message) {
    _errors.Add(_file, Path(), std::string(message));
    return false;
}

bool NoReferences::Resolve(int, const ReferenceTarget&, Object*&, std::string& error) {
    error = "a reference has no place here";
    return false;
}

bool NoReferences::CheckAsset(const AssetRef&, std::string& error) {
    error = "an asset has no place here";
    return false;
}

namespace detail {

// 3.0 is parsed as a float yet counts as whole; 2.5 does not.
bool IsJsonWholeNumber(const nlohmann::ordered_json& node) {
    if (node.is_number_integer()) return true;
    if (!node.is_number_float()) return false;
    const double value = node.get<double>();
    return std::isfinite(value) && std::floor(value) == value;
}

bool ReadJsonNumbers(const nlohmann::ordered_json& node, float* out, int count, FieldReader& reader) {
    const auto fail = [&] { return reader.Fail("expected an array of " + std::to_string(count) + " numbers"); };
    if (!node.is_array() || node.size() != static_cast<std::size_t>(count)) return fail();
    // The numbers are gathered here first, so a bad element leaves `out` untouched. `count` must
    // not exceed 4, the size of this buffer.
    float values[4] = {};
    for (int i = 0; i < count; ++i) {
        if (!ReadJsonFloat(node[static_cast<std::size_t>(i)], values[i])) return fail();
    }
    for (int i = 0; i < count; ++i) out[i] = values[i];
    return true;
}

void VisitJsonMembers(const nlohmann::ordered_json& object, void* context, JsonMemberVisit visit) {
    for (const auto& [key, value] : object.items()) visit(context, key, value);
}

}  // namespace detail

}  // namespace engine
