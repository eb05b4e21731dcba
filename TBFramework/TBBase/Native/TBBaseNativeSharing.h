#pragma once

#include <optional>
#include <string>
#include <vector>

#include "android/AndroidJavaClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace TB::Base {

// The system share sheet, on a hidden object named "TBBaseNativeSharing" that is made on first
// use of Instance() and kept across scene loads. On Android it introduces itself to the native
// side, which answers each share by calling OnSharingComplete or OnSharingFailed on the object
// with a message; both only log it. Elsewhere sharing is refused with a warning. Main thread only.
class TBBaseNativeSharing : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "com.tobrik.base.nativesharing.TBBaseNativeSharingAndroid";
    static constexpr const char* InitializeMethodName = "TBBaseNativeSharingAndroid_Initialize";
    static constexpr const char* ShareMethodName = "TBBaseNativeSharingAndroid_Share";
    static constexpr const char* ShareFilesMethodName = "TBBaseNativeSharingAndroid_ShareFiles";
    static constexpr const char* GameObjectName = "TBBaseNativeSharing";
    static constexpr const char* OnSharingCompleteMethodName = "OnSharingComplete";
    static constexpr const char* OnSharingFailedMethodName = "OnSharingFailed";

    TBBaseNativeSharing();

    static TBBaseNativeSharing* Instance();

    void Share(const std::string& text);
    // Each path goes to the native side as one text argument.
    void ShareFiles(const std::vector<std::string>& paths);

    void OnSharingComplete(const std::string& message);
    void OnSharingFailed(const std::string& message);

protected:
    void Awake() override;

private:
    static engine::Ref<TBBaseNativeSharing> _instance;

    // Empty off Android, or when the native class could not be reached.
    std::optional<android::AndroidJavaClass> _androidJavaClass;
};

}  // namespace TB::Base
