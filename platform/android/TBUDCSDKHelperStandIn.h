#pragma once

#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// com.tobrik.udc.TBUDCSDKHelper: the carrier phone-login SDK's native class. It has one
// instance, which every construction answers (as its GetInstance does):
//   void Initialize(String listenerConfigJson, String initializeConfigJson)
//   void SendValidationCodeRequest(String phoneNumber, String regionCode)
//   void SendValidationCodeLoginRequest(String phoneNumber, String regionCode, String smsCode)
//   boolean IsUserLoggedIn()            String GetToken()            boolean SetToken(String token)
//   void LogOut()                       void SendGetMaskPhoneInfoRequest()
//   void SendComAuthLogInRequest()
// The SDK's work is the phone-login backend's (sdk::Backends::PhoneLogin), which answers the
// listener object named in the listener configuration.
class TBUDCSDKHelperStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "com.tobrik.udc.TBUDCSDKHelper";

    TBUDCSDKHelperStandIn();

    int NewObject(const std::vector<AndroidValue>& args) override;
    AndroidValue Call(int instanceId, const std::string& method, const std::vector<AndroidValue>& args) override;
};

}  // namespace android
