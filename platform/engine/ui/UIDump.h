#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace engine::ui {

// The UI as text, for a person reading a headless run: one line per object, indented by depth,
// with what it shows and does (texts, button labels, interactable or not, toggles and sliders,
// canvas settings). Inactive objects are listed, marked, without their children.
class UIDump {
public:
    // Every active root canvas, in the order they were enabled.
    static std::string ActiveTree();
    // One object and everything below it.
    static std::string Tree(const GameObject* root);
};

}  // namespace engine::ui
