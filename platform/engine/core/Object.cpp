#include "engine/core/Object.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : _instanceId(nextInstanceId++) {}

Object::~Object() {
    if (_anchor) _anchor->object = nullptr;
}

const std::shared_ptr<detail::Anchor>& Object::GetAnchor() {
    if (!_anchor) {
        _anchor = std::make_shared<detail::Anchor>();
        _anchor->object = this;
    }
    return _anchor;
}

}  // namespace engine
