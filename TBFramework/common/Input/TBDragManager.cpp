/*
 * Keeps one manager alive and passes frame and physics steps on to the registered drags. Instance
 * makes it on demand and relies on Awake having set the pointer by the time AddComponent returns.
 * The lists hold plain pointers, so a drag has to unregister before it is destroyed.
 */
#include "TBFramework/common/Input/TBDragManager.h"

#include <algorithm>

#include "TBFramework/common/Input/TBDrag.h"
#include "engine/core/GameObject.h"

namespace TBCommon {

TBDragManager* TBDragManager::Instance() {
    if (!instance) {
        engine::GameObject* go = engine::GameObject::Create("TBDragManager");
        engine::DontDestroyOnLoad(go);
        go->AddComponent<TBDragManager>();
    }
    return instance;
}

void TBDragManager::Awake() {
    // A second manager removes its whole object and leaves the first in charge.
    if (initialized && instance && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    initialized = true;
    // Room reserved up front, not a limit; the lists can grow past it.
    _listTBUpdate.reserve(maximumTouchesCount);
    _listTBFixedUpdate.reserve(maximumTouchesCount);
}

TBDragManager::~TBDragManager() {
    if (instance == this) {
        instance = nullptr;
        initialized = false;
    }
}

void TBDragManager::OnDestroy() {
    // The check keeps a rejected duplicate from clearing the live manager's pointer as it goes.
    if (instance == this) {
        instance = nullptr;
        initialized = false;
    }
}

// Duplicates are not filtered: a drag registered twice is updated twice per frame, and
// unregistering takes out one entry.
void TBDragManager::RegisterTBUpdate(TBDrag* drag) { _listTBUpdate.push_back(drag); }

void TBDragManager::UnRegisterTBUpdate(TBDrag* drag) {
    const auto it = std::find(_listTBUpdate.begin(), _listTBUpdate.end(), drag);
    if (it != _listTBUpdate.end()) _listTBUpdate.erase(it);
}

void TBDragManager::RegisterTBFixedUpdate(TBDrag* drag) { _listTBFixedUpdate.push_back(drag); }

void TBDragManager::UnRegisterTBFixedUpdate(TBDrag* drag) {
    const auto it = std::find(_listTBFixedUpdate.begin(), _listTBFixedUpdate.end(), drag);
    if (it != _listTBFixedUpdate.end()) _listTBFixedUpdate.erase(it);
}

void TBDragManager::Update() {
    // The size is read again on each turn since TBUpdate may change the list. If A leaves [A, B,
    // C] during its own update, C is next at index 1 and B's turn comes next frame.
    for (size_t i = 0; i < _listTBUpdate.size(); ++i) _listTBUpdate[i]->TBUpdate();
}

void TBDragManager::FixedUpdate() {
    for (size_t i = 0; i < _listTBFixedUpdate.size(); ++i) _listTBFixedUpdate[i]->TBFixedUpdate();
}

}  // namespace TBCommon
