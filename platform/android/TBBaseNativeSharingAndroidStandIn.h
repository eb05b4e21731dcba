#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// com.tobrik.base.nativesharing.TBBaseNativeSharingAndroid: the system share sheet.
//   static void TBBaseNativeSharingAndroid_Initialize(String receiverObjectName, String completeMethod,
//                                                     String failMethod)
//   static void TBBaseNativeSharingAndroid_Share(String text)
//   static void TBBaseNativeSharingAndroid_ShareFiles(String... paths)  -- each path one String argument
// Records what was shared and answers through AndroidNativeMessenger: the complete method with
// "Shared", or the fail method with the scripted message. Before Initialize a share is recorded
// but nobody is told.
class TBBaseNativeSharingAndroidStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "com.tobrik.base.nativesharing.TBBaseNativeSharingAndroid";
    static constexpr const char* InitializeMethod = "TBBaseNativeSharingAndroid_Initialize";
    static constexpr const char* ShareMethod = "TBBaseNativeSharingAndroid_Share";
    static constexpr const char* ShareFilesMethod = "TBBaseNativeSharingAndroid_ShareFiles";
    static constexpr const char* CompleteMessage = "Shared";

    TBBaseNativeSharingAndroidStandIn();

    // The registered stand-in, for tests; null if a test replaced it with another type.
    static std::shared_ptr<TBBaseNativeSharingAndroidStandIn> Current();

    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;

    // Scripting: the next share answers the fail method with this message.
    void FailNext(std::string message) { _failNext = std::move(message); }

    bool initialized() const { return _initialized; }
    const std::string& receiverObjectName() const { return _receiverObjectName; }
    const std::string& completeMethod() const { return _completeMethod; }
    const std::string& failMethod() const { return _failMethod; }
    // One entry per share, in call order.
    const std::vector<std::string>& SharedTexts() const { return _sharedTexts; }
    const std::vector<std::vector<std::string>>& SharedFiles() const { return _sharedFiles; }

private:
    void Answer();

    bool _initialized = false;
    std::string _receiverObjectName;
    std::string _completeMethod;
    std::string _failMethod;
    std::vector<std::string> _sharedTexts;
    std::vector<std::vector<std::string>> _sharedFiles;
    std::optional<std::string> _failNext;
};

}  // namespace android
