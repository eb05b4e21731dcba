#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

namespace TB::MyCenter {

// One entry of the parents' center: the service's id, its place and its UI rectangle, all fixed
// when it is made. Remove tells the container that holds it.
class ServiceObject {
public:
    ServiceObject(std::string id, int order, engine::RectTransform* objectTransform)
        : ID(std::move(id)), Order(order), ObjectTransform(objectTransform) {}

    engine::Event<ServiceObject*> OnServiceRemoved;
    const std::string ID;
    const int Order;
    const engine::Ref<engine::RectTransform> ObjectTransform;

    void Remove() { OnServiceRemoved.Invoke(this); }
};

}  // namespace TB::MyCenter
