#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBMyCenter/ServiceObject.h"
#include "engine/core/Behaviour.h"

namespace TB::MyCenter {

// A container of the parents' center's entries (the primary row): it keeps them sorted by order
// (stable: equal orders stay in the order they came) and puts their objects in that sibling
// order, so the container's layout shows them so. Main thread only.
class ServiceObjectController : public engine::Behaviour {
public:
    void Initialize();
    // Takes the rectangle in as a child (its local layout kept) and lists it at its order.
    ServiceObject* AddNewServiceObject(const std::string& id, int order, engine::RectTransform* rectangle);
    const std::vector<std::unique_ptr<ServiceObject>>& ServiceObjects() const { return _serviceObjects; }

private:
    void Sort();
    void HandleOnServiceRemoved(ServiceObject* serviceObject);

    std::vector<std::unique_ptr<ServiceObject>> _serviceObjects;
};

}  // namespace TB::MyCenter
