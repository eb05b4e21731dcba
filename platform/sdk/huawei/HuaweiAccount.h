#pragma once

#include <functional>
#include <string>

namespace sdk::huawei {

// The Huawei account kit as the Huawei module uses it: started once with the app's id from the
// build's settings, then sign-in, its cancel, sign-out and the revoke of the app's access. Each
// sign-in and sign-out is answered once through its callback: success with the sign-in result
// text, or failure with the kit's return code as text. The backend is chosen in sdk::Backends.
// Main thread only.
class HuaweiAccount {
public:
    using Answer = std::function<void(bool isSuccessful, const std::string& text)>;

    virtual ~HuaweiAccount() = default;

    virtual void Initialize(const std::string& appId, std::function<void(bool isSuccessful)> onInitialized) = 0;
    virtual void SignIn(Answer answer) = 0;
    virtual void CancelSignIn() = 0;
    virtual void SignOut(Answer answer) = 0;
    virtual void RevokeAccess() = 0;
};

}  // namespace sdk::huawei
