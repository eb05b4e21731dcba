/*
 * Creates one tab for each name and keeps the selected one disabled, so that it can't be tapped
 * again. A tap runs from the tab's button through its callback to HandleOnTab, which updates the
 * tabs and then tells the owner.
 */
#include "app/cards/ToggleTabGroup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::QL::Cards {

void ToggleTab::Setup(int index, const std::string& name, std::function<void(int)> callback) {
    _index = index;
    _callback = std::move(callback);
    if (_text) _text->SetText(name);
    if (!_button) return;
    _button->onClick().RemoveAllListeners();
    _button->onClick().AddListener(engine::Delegate<void()>(this, [this] {
        if (_callback) _callback(_index);
    }));
}

void ToggleTab::ToggleEnable(bool enable) {
    if (_button) _button->SetInteractable(enable);
    if (_text) _text->SetColor(enable ? _enableTextColor : _disableTextColor);
}

void ToggleTabGroup::Setup(const std::vector<std::string>& names, int firstIndex, std::function<void(int)> onTabSelect) {
    // The template is spared because it is both the first tab and the source of the new copies.
    for (auto& tab : _toggleTabs)
        if (tab && tab.get() != _toggleTabPrefab.get()) engine::Destroy(tab->gameObject());
    _toggleTabs.clear();
    _onTabSelectCallback = std::move(onTabSelect);
    for (std::size_t i = 0; i < names.size() && _toggleTabPrefab; ++i) {
        ToggleTab* tab = _toggleTabPrefab.get();
        if (i > 0) {
            engine::GameObject* copy = engine::Instantiate(_toggleTabPrefab->gameObject(), transform());
            // Copies are numbered from 2: a template called "Tab" is followed by "Tab2" and
            // "Tab3".
            copy->SetName(_toggleTabPrefab->gameObject()->name() + std::to_string(i + 1));
            tab = copy->GetComponent<ToggleTab>();
        }
        tab->Setup(static_cast<int>(i), names[i], [this](int index) { HandleOnTab(index); });
        _toggleTabs.emplace_back(tab);
    }
    // This also calls onTabSelect before Setup returns, so whatever the callback uses must be
    // ready beforehand.
    HandleOnTab(firstIndex);
}

std::vector<ToggleTab*> ToggleTabGroup::Tabs() const {
    std::vector<ToggleTab*> tabs;
    for (const auto& tab : _toggleTabs)
        if (tab) tabs.push_back(tab.get());
    return tabs;
}

void ToggleTabGroup::HandleOnTab(int index) {
    // An index that matches no tab leaves them all enabled, and the callback still receives it.
    for (auto& tab : _toggleTabs)
        if (tab) tab->ToggleEnable(tab->Index() != index);
    if (_onTabSelectCallback) _onTabSelectCallback(index);
}

}  // namespace TB::QL::Cards
