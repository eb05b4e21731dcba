#include "engine/core/Object.h"

#include "engine/threading/MainThread.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : _instanceId(nextInstanceId++) { AssertMainThread("engine::Object"); }

Object::~Object() {
    if (_record && _record->anchor) _record->anchor->object = nullptr;
}

const std::string& Object::NoName() {
    static const std::string none;
    return none;
}

detail::ObjectRecord& Object::Record() {
    if (!_record) _record = std::make_unique<detail::ObjectRecord>();
    return *_record;
}

void Object::SetName(std::string name) {
    if (!_record && name.empty()) return;
    Record().name = std::move(name);
}

const std::shared_ptr<detail::Anchor>& Object::GetAnchor() {
    AssertMainThread("engine::Object");
    auto& anchor = Record().anchor;
    if (!anchor) {
        anchor = std::make_shared<detail::Anchor>();
        anchor->object = this;
    }
    return anchor;
}

}  // namespace engine
