#include "TBFramework/TBBase/Native/TBBaseAndroidSettings.h"

#include <exception>
#include <optional>

#include "TBFramework/TBBase/TBLogger.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/StaticState.h"

namespace TB::Base {
namespace {

constexpr const char* LogTag = "TBBaseAndroidSettings";

std::optional<android::AndroidJavaClass>& AndroidJavaClassSlot() {
    static std::optional<android::AndroidJavaClass> androidJavaClass;
    static const engine::StaticStateReset reset("TB::Base::TBBaseAndroidSettings",
                                                [] { AndroidJavaClassSlot().reset(); });
    return androidJavaClass;
}

// The class object, made on first use; throws as AndroidJavaClass does while it cannot be made.
const android::AndroidJavaClass& AndroidJavaClass() {
    auto& slot = AndroidJavaClassSlot();
    if (!slot) slot.emplace(TBBaseAndroidSettings::AndroidClassName);
    return *slot;
}

}  // namespace

bool TBBaseAndroidSettings::GetBoolValue(const std::string& key) {
    try {
        return AndroidJavaClass().CallStatic<bool>("getBoolean", key, false);
    } catch (const std::exception& exception) {
        TBLogger::LogError(LogTag, "getBoolean(" + key + ") failed: " + exception.what());
        return false;
    }
}

void TBBaseAndroidSettings::SetBoolValue(const std::string& key, bool value) {
    try {
        AndroidJavaClass().CallStatic("setBoolean", key, value);
    } catch (const std::exception& exception) {
        TBLogger::LogError(LogTag, "setBoolean(" + key + ") failed: " + exception.what());
    }
}

}  // namespace TB::Base
