/*
 * Looks up, lists and writes a component type's fields by walking them in the order they were
 * added, so indices, messages and written files share one order.
 */
#include "engine/serialization/ComponentType.h"

#include "engine/serialization/FieldWriter.h"
#include "engine/text/JsonWriter.h"

namespace engine {

int ComponentType::FindField(std::string_view name) const {
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        if (_fields[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::string ComponentType::FieldList() const {
    std::string text;
    for (const auto& field : _fields) {
        if (!text.empty()) text += ", ";
        text += field.name;
    }
    return text.empty() ? "none" : text;
}

// The slot writes only the value, so its key has to go out first.
void ComponentType::WriteFields(const Component& component, FieldWriter& writer) const {
    for (const auto& field : _fields) {
        writer.json().Key(field.name);
        field.slot->Write(component, writer);
    }
}

}  // namespace engine
