#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::MyCenter {

// The content of a standard secondary entry: its label (an English key of the module's texts,
// shown in the device's language), sized for the center's standard button.
class TBMyCenterServiceContent {
public:
    static engine::GameObject* Build(engine::Transform* parent, const std::string& name, const std::string& label);
    // Registers a content template under `name` with that label.
    static void Register(const std::string& name, const std::string& label);
    // A new instance of a registered content template, or null (logged with the service's name).
    static engine::GameObject* Instantiate(const std::string& name, const std::string& serviceName);
};

}  // namespace TB::MyCenter
