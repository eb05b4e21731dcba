#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace TB::QL::CharacterLibrary {

// A row of the library's tabs: a tap on a tab other than the selected one calls back with its
// index. Main thread only.
class CharacterLibraryTabs : public engine::Behaviour {
public:
    struct Tab {
        engine::Ref<engine::ui::Button> button;
        // Shown while the tab is selected.
        engine::Ref<engine::GameObject> tab;
    };

    std::vector<Tab> tabs;

    void Setup(int defaultIndex, std::function<void(int)> clickCallback);
    // Selects without calling back.
    void ToggleToTab(int index);
    int CurrentIndex() const { return _currentIndex; }

private:
    std::function<void(int)> _clickCallback;
    int _currentIndex = -1;
};

}  // namespace TB::QL::CharacterLibrary
