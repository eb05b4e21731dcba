/*
 * Reports taps on a row of buttons by index and marks the selected one. A tap does not move the
 * mark itself: that waits for a ToggleToTab call.
 */
#include "app/hub/CharacterLibrary/CharacterLibraryTabs.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace TB::QL::CharacterLibrary {

void CharacterLibraryTabs::Setup(int defaultIndex, std::function<void(int)> clickCallback) {
    _clickCallback = std::move(clickCallback);
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i].button) continue;
        const int index = static_cast<int>(i);
        tabs[i].button->onClick().AddListener(engine::Delegate<void()>(this, [this, index] {
            if (index != _currentIndex && _clickCallback) _clickCallback(index);
        }));
    }
    ToggleToTab(defaultIndex);
}

void CharacterLibraryTabs::ToggleToTab(int index) {
    // An index outside the row, such as -1, hides the mark of each tab.
    _currentIndex = index;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].tab) tabs[i].tab->SetActive(static_cast<int>(i) == index);
}

}  // namespace TB::QL::CharacterLibrary
