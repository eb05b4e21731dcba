/*
 * Owns the list of entries and keeps the child order of their objects equal to the list order.
 * Adding an entry hooks its removal event to this controller, so ServiceObject::Remove ends in
 * HandleOnServiceRemoved, which drops the entry and destroys its object.
 */
#include "TBFramework/TBMyCenter/ServiceObjectController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace TB::MyCenter {

void ServiceObjectController::Initialize() { _serviceObjects.clear(); }

ServiceObject* ServiceObjectController::AddNewServiceObject(const std::string& id, int order, engine::RectTransform* rectangle) {
    if (!rectangle) return nullptr;
    rectangle->SetParent(transform(), false);
    auto entry = std::make_unique<ServiceObject>(id, order, rectangle);
    auto* added = entry.get();
    added->OnServiceRemoved.Add(engine::Bind(this, &ServiceObjectController::HandleOnServiceRemoved));
    _serviceObjects.push_back(std::move(entry));
    Sort();
    return added;
}

void ServiceObjectController::Sort() {
    std::stable_sort(_serviceObjects.begin(), _serviceObjects.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
    for (size_t i = 0; i < _serviceObjects.size(); ++i) {
        // Orders 10, 30 and 20 get sibling indexes 0, 2 and 1. An entry whose object is already
        // gone is skipped but still uses up its index.
        if (auto* rectangle = _serviceObjects[i]->ObjectTransform.get()) rectangle->SetSiblingIndex(static_cast<int>(i));
    }
}

void ServiceObjectController::HandleOnServiceRemoved(ServiceObject* serviceObject) {
    const auto it = std::find_if(_serviceObjects.begin(), _serviceObjects.end(), [serviceObject](const auto& e) { return e.get() == serviceObject; });
    if (it == _serviceObjects.end()) return;
    // Ownership is taken before the erase, so the entry's rectangle can still be read below.
    std::unique_ptr<ServiceObject> removed = std::move(*it);
    _serviceObjects.erase(it);
    if (auto* rectangle = removed->ObjectTransform.get()) {
        // Hidden first, so the entry disappears at once even if the destruction is carried out
        // later.
        rectangle->gameObject()->SetActive(false);
        engine::Destroy(rectangle->gameObject());
    }
}

}  // namespace TB::MyCenter
