#pragma once

#include <stdexcept>
#include <string>

namespace android {

// What the native side throws back across a call, with the Java exception's text
// ("java.lang.NoSuchMethodError: com.tobrik.x.Y.method"). Callers catch it at the bridge.
class AndroidJavaException : public std::runtime_error {
public:
    explicit AndroidJavaException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace android
