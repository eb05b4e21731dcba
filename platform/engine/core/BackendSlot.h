#pragma once

#include <memory>
#include <utility>

#include "engine/threading/MainThread.h"

namespace engine {

// The backend of one outside service (an SDK, a device, a native class's work): the one
// installed at start-up, else the default made on first use and again on first use after
// Reset. Callers hold the interface only, so a backend that replaces the default reaches every
// caller without touching any. Main thread only.
template <class Interface>
class BackendSlot {
public:
    using Factory = std::shared_ptr<Interface> (*)();

    explicit BackendSlot(Factory makeDefault) : _makeDefault(makeDefault) {}

    // Never null.
    std::shared_ptr<Interface> Get() {
        AssertMainThread("engine::BackendSlot");
        if (!_backend) _backend = _makeDefault();
        return _backend;
    }
    // Null puts the default back.
    void Install(std::shared_ptr<Interface> backend) {
        AssertMainThread("engine::BackendSlot");
        _backend = std::move(backend);
    }
    void Reset() { _backend.reset(); }

private:
    Factory _makeDefault;
    std::shared_ptr<Interface> _backend;
};

// A slot's default: `engine::BackendSlot<Camera> camera{&MakeBackend<Camera, ImageFileCamera>};`
template <class Interface, class Backend>
std::shared_ptr<Interface> MakeBackend() {
    return std::make_shared<Backend>();
}

}  // namespace engine
