#include "engine/core/Object.h"

#include "engine/threading/MainThread.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : _instanceId(nextInstanceId++) { AssertMainThread("engine::Object"); }

Object::~Object() {
    if (_anchor) _anchor->object = nullptr;
}

const std::shared_ptr<detail::Anchor>& Object::GetAnchor() {
    AssertMainThread("engine::Object");
    if (!_anchor) {
        _anchor = std::make_shared<detail::Anchor>();
        _anchor->object = this;
    }
    return _anchor;
}

}  // namespace engine
