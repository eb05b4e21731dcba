#include "app/media/NativeDeviceInfo.h"

#include <optional>

#include "android/AndroidJavaClass.h"
#include "android/AndroidJavaException.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Utils {
namespace {

std::optional<android::AndroidJavaClass>& NativeClass() {
    static std::optional<android::AndroidJavaClass> bound;
    static const engine::StaticStateReset reset("TB::QL::Utils::AndroidNativeUtility", [] { bound.reset(); });
    return bound;
}

int64_t Call(const char* method) {
    // A desktop editor has no Android class to ask.
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return 0;
    try {
        AndroidNativeUtility::Initialize();
        if (!NativeClass()) return 0;
        return NativeClass()->CallStatic<int64_t>(method);
    } catch (const android::AndroidJavaException& error) {
        engine::Debug::LogError(std::string("AndroidNativeUtility.") + method + ": " + error.what());
        return 0;
    }
}

}  // namespace

void AndroidNativeUtility::Initialize() {
    if (!NativeClass()) NativeClass().emplace(ClassName);
}

int64_t AndroidNativeUtility::GetRuntimeMemoryMaxSize() { return Call("GetRuntimeMemoryMaxSize"); }
int64_t AndroidNativeUtility::GetRuntimeMemoryInitialSize() { return Call("GetRuntimeMemoryInitialSize"); }
int64_t AndroidNativeUtility::GetRuntimeMemoryAvailableSize() { return Call("GetRuntimeMemoryAvailableSize"); }
int64_t AndroidNativeUtility::GetInternalMemoryAvailableSize() { return Call("GetInternalMemoryAvailableSize"); }
int64_t AndroidNativeUtility::GetSDCardAvailableSize() { return Call("GetSDCardAvailableSize"); }

std::string AndroidNativeUtility::MemoryLine() {
    return "MaxMemorySize:" + std::to_string(GetRuntimeMemoryMaxSize()) + "MB,InitialMemorySize:" +
           std::to_string(GetRuntimeMemoryInitialSize()) + "MB,AvailableMemorySize:" + std::to_string(GetRuntimeMemoryAvailableSize()) +
           "MB";
}

INativeInfoProvider& NativeInfoHelper::Provider() {
    static std::unique_ptr<INativeInfoProvider> provider = std::make_unique<AndroidInfoProvider>();
    return *provider;
}

}  // namespace TB::QL::Utils
