#pragma once

#include <string>

namespace engine {
class Runtime;
}

namespace TB::QL {

// The runner's "--deep-link NAME" (and "--deep-link-url LINK"): leaves the access point in the
// preferences before start, as the native side does when a link opens the app, and brings the app
// to the front in the first frame, once the framework has started, so its deep linker hears of it.
class DeepLinkOption {
public:
    static void Leave(engine::Runtime& runtime, const std::string& accessPoint, const std::string& link);
};

}  // namespace TB::QL
