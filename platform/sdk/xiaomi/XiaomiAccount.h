#pragma once

#include <functional>
#include <string>

namespace sdk::xiaomi {

// The Xiaomi account SDK as the Xiaomi module uses it: started once with the app's id and key
// from the build's settings (answered with a success flag and the SDK's text), then sign-in,
// answered once with a success flag and the SDK's data text. The backend is chosen in
// sdk::Backends. Main thread only.
class XiaomiAccount {
public:
    using Answer = std::function<void(bool isSuccessful, const std::string& text)>;

    virtual ~XiaomiAccount() = default;

    virtual void Initialize(const std::string& appId, const std::string& appKey, Answer onInitialized) = 0;
    virtual void SignIn(Answer answer) = 0;
};

}  // namespace sdk::xiaomi
