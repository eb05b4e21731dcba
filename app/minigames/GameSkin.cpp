#include "app/minigames/GameSkin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace TB::QL {

void GameSkin::Awake() {
    if (refreshOnAwake && !Views.empty()) SetView(engine::Random::Range(0, ViewCount()));
}

void GameSkin::SetView(int index, int /*layer*/) {
    _currentIndex = index >= 0 && index < ViewCount() ? index : -1;
    for (int i = 0; i < ViewCount(); ++i)
        if (Views[static_cast<size_t>(i)]) Views[static_cast<size_t>(i)]->SetActive(i == _currentIndex);
}

engine::GameObject* GameSkin::CurrentView() const {
    return _currentIndex >= 0 ? Views[static_cast<size_t>(_currentIndex)].get() : nullptr;
}

}  // namespace TB::QL
