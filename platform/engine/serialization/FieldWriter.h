#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/serialization/ContentError.h"

namespace engine {

class JsonWriter;
class Object;

// The writing of field values into a content file: the local ids of the objects being written
// (a reference to anything else is written as none) and the errors of values that have no text.
class FieldWriter {
public:
    FieldWriter(JsonWriter& json, const std::string& file, ContentErrors& errors) : _json(json), _file(file), _errors(errors) {}
    FieldWriter(const FieldWriter&) = delete;
    FieldWriter& operator=(const FieldWriter&) = delete;

    JsonWriter& json() { return _json; }
    void SetId(const Object* object, int id) { _ids[object] = id; }
    // The object's local id; 0 for none and for objects outside what is written.
    int IdOf(const Object* object) const {
        const auto it = _ids.find(object);
        return it == _ids.end() ? 0 : it->second;
    }
    // Where values are being written, for the errors.
    void SetPlace(std::string place) { _place = std::move(place); }
    void Fail(std::string_view message) { _errors.Add(_file, _place, std::string(message)); }

private:
    JsonWriter& _json;
    const std::string& _file;
    ContentErrors& _errors;
    std::unordered_map<const Object*, int> _ids;
    std::string _place;
};

}  // namespace engine
