#pragma once

#include <memory>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// com.tobrik.quillora.utilities.QLAndroidNativeUtil: five static methods without arguments, each
// a long, measured on this machine: GetRuntimeMemoryMaxSize (the memory the process may use: its
// address-space limit, else the machine's memory), GetRuntimeMemoryInitialSize (the process's
// resident memory when the class was first asked), GetRuntimeMemoryAvailableSize (the machine's
// available memory), GetInternalMemoryAvailableSize and GetSDCardAvailableSize (free space of the
// data folder's file system and of the root file system). All in megabytes.
class QLAndroidNativeUtilStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "com.tobrik.quillora.utilities.QLAndroidNativeUtil";

    QLAndroidNativeUtilStandIn();
    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;

private:
    int64_t _initialMegabytes = -1;
};

}  // namespace android
