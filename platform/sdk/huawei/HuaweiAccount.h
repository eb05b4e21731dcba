#pragma once

#include <functional>
#include <string>

namespace sdk::huawei {

// The Huawei account kit as the native class com.tobrik.huawei.Huawei uses it (HuaweiNative):
// started once, then sign-in, sign-out and the revoke of the app's access, each answered once
// through its callback: success with the result text, or failure with the kit's return code as
// text; and the installation's channel-tracking data. The backend is chosen in sdk::Backends.
// Main thread only.
class HuaweiAccount {
public:
    using Answer = std::function<void(bool isSuccessful, const std::string& text)>;

    virtual ~HuaweiAccount() = default;

    virtual void Initialize(std::function<void(bool isSuccessful)> onInitialized) = 0;
    virtual void SignIn(Answer answer) = 0;
    virtual void SignOut(Answer answer) = 0;
    virtual void RevokeAccess(Answer answer) = 0;
    // The channel-tracking JSON of the app with this bundle identifier; empty when there is none.
    virtual std::string GetTrackId(const std::string& bundleId) = 0;
};

}  // namespace sdk::huawei
