#include "TBFramework/TBBase/Native/TBBaseAndroidManifestHelper.h"

#include <exception>
#include <optional>

#include "TBFramework/TBBase/TBLogger.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/Application.h"

namespace TB::Base {

std::string TBBaseAndroidManifestHelper::GetMetaData(const std::string& key) {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return {};
    try {
        const android::AndroidJavaClass utilities(AndroidClassName);
        return utilities.CallStatic<std::optional<std::string>>("GetMetaData", key).value_or("");
    } catch (const std::exception& exception) {
        TBLogger::LogError("TBBaseAndroidManifestHelper", "GetMetaData(" + key + ") failed: " + exception.what());
        return {};
    }
}

}  // namespace TB::Base
