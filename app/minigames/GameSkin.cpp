/*
 * Keeps one entry of Views active and the others inactive, with _currentIndex recording which one,
 * or -1 for none.
 */
#include "app/minigames/GameSkin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace TB::QL {

void GameSkin::Awake() {
    if (refreshOnAwake && !Views.empty()) RandomRefreshView();
}

engine::GameObject* GameSkin::SetView(int index, int /*layer*/) {
    // With three views, index 4 becomes 1. The count test prevents a modulo by zero; an empty list
    // ends at -1 and a null view.
    if (index >= 1 && ViewCount() > 0) index %= ViewCount();
    _currentIndex = index >= 0 && index < ViewCount() ? index : -1;
    for (int i = 0; i < ViewCount(); ++i)
        if (Views[static_cast<size_t>(i)]) Views[static_cast<size_t>(i)]->SetActive(i == _currentIndex);
    return CurrentView();
}

engine::GameObject* GameSkin::RandomRefreshView() { return SetView(engine::Random::Range(0, ViewCount())); }

void GameSkin::getAllChild() {
    Views.clear();
    for (int i = 0; i < transform()->childCount(); ++i) Views.emplace_back(transform()->GetChild(i)->gameObject());
}

engine::GameObject* GameSkin::CurrentView() const {
    return _currentIndex >= 0 ? Views[static_cast<size_t>(_currentIndex)].get() : nullptr;
}

}  // namespace TB::QL
