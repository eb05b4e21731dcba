#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

// The pieces the content files build their prefabs from, in the prefab format's own shape.
namespace QuilloraContent {

// A component of `type`, its fields left out when there are none, its id when it has one.
inline nlohmann::ordered_json Typed(const char* type, nlohmann::ordered_json fields = nlohmann::ordered_json::object(),
                                    int id = 0) {
    nlohmann::ordered_json component = {{"type", type}};
    if (id > 0) component["id"] = id;
    if (!fields.empty()) component["fields"] = std::move(fields);
    return component;
}

// An object with its components and, when it has them, its children and id.
inline nlohmann::ordered_json Object(const std::string& name, nlohmann::ordered_json components,
                                     nlohmann::ordered_json children = nlohmann::ordered_json::array(), int id = 0) {
    nlohmann::ordered_json object = {{"name", name}, {"components", std::move(components)}};
    if (id > 0) object["id"] = id;
    if (!children.empty()) object["children"] = std::move(children);
    return object;
}

// A transform at a local position.
inline nlohmann::ordered_json At(float x, float y, float z = 0) { return {{"position", {x, y, z}}}; }

// The object moved to a local position.
inline nlohmann::ordered_json Placed(nlohmann::ordered_json object, float x, float y) {
    object["transform"] = At(x, y);
    return object;
}

}  // namespace QuilloraContent
