#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/EnumNames.h"

namespace TB::QL::Utils {

// Memory and storage figures from the app's own Android class (megabytes); 0, logged, where the
// class cannot answer.
class AndroidNativeUtility {
public:
    static constexpr const char* ClassName = "com.tobrik.quillora.utilities.QLAndroidNativeUtil";
    static void Initialize();
    static int64_t GetRuntimeMemoryMaxSize();
    static int64_t GetRuntimeMemoryInitialSize();
    static int64_t GetRuntimeMemoryAvailableSize();
    static int64_t GetInternalMemoryAvailableSize();
    static int64_t GetSDCardAvailableSize();
    // "MaxMemorySize:{0}MB,InitialMemorySize:{1}MB,AvailableMemorySize:{2}MB"
    static std::string MemoryLine();
};

enum class NativeSoundDeviceType : int32_t { Internal = 0, Wired = 1, BlueTooth = 2, Other = 3 };
ENGINE_ENUM_NAMES(NativeSoundDeviceType, Internal, Wired, BlueTooth, Other)

class INativeInfoProvider {
public:
    virtual ~INativeInfoProvider() = default;
    virtual NativeSoundDeviceType GetSoundDeviceType() = 0;
};

// The device does not tell this build its sound output: both answer Other.
class AndroidInfoProvider : public INativeInfoProvider {
public:
    NativeSoundDeviceType GetSoundDeviceType() override { return NativeSoundDeviceType::Other; }
};
class EditorInfoProvider : public INativeInfoProvider {
public:
    NativeSoundDeviceType GetSoundDeviceType() override { return NativeSoundDeviceType::Other; }
};

class NativeInfoHelper {
public:
    // Made on first use (the Android provider) and kept.
    static INativeInfoProvider& Provider();
};

// The iOS counterparts; nothing to do on this build.
class IOSNativeUtility {
public:
    static void SwitchToDefaultAudioCategory() {}
    static void SwitchToCompatibleAudioCategory() {}
    static void ActiveCurrentAudio() {}
    static void JumpToSetting() {}
    static int64_t AvailableDeviceMemory() { return 0; }
    static int64_t AvailableDeviceStorage() { return 0; }
};

}  // namespace TB::QL::Utils
