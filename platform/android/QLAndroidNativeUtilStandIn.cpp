/*
 * Measures memory and free disk space through /proc, getrlimit and statvfs, and answers in whole
 * megabytes, rounded down. A figure that cannot be read comes back as 0 rather than as an error.
 * The initial size is measured once and kept, while the others are read anew on each call.
 */
#include "android/QLAndroidNativeUtilStandIn.h"

#include <sys/resource.h>
#include <sys/statvfs.h>

#include <fstream>
#include <sstream>

#include "engine/core/Application.h"

namespace android {
namespace {

constexpr int64_t Megabyte = 1024 * 1024;

// A "Key:   N kB" line of a /proc file, in megabytes; 0 when it is not there.
int64_t ProcKilobytes(const char* file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // The colon belongs to the match, so a longer key that merely begins with the same letters
        // is passed over. For "VmRSS:   204800 kB" the text after the colon reads as 204800,
        // giving 200.
        if (line.rfind(key + ":", 0) != 0) continue;
        std::istringstream fields(line.substr(key.size() + 1));
        int64_t kilobytes = 0;
        fields >> kilobytes;
        return kilobytes / 1024;
    }
    return 0;
}

int64_t FreeMegabytes(const std::string& path) {
    struct statvfs info {};
    if (path.empty() || statvfs(path.c_str(), &info) != 0) return 0;
    // f_bavail counts the blocks open to unprivileged processes, in units of f_frsize: 512000
    // blocks of 4096 bytes make 2000 megabytes. Both are widened to 64 bits before multiplying.
    return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize) / Megabyte;
}

}  // namespace

QLAndroidNativeUtilStandIn::QLAndroidNativeUtilStandIn() : AndroidNativeClass(ClassName) {}

AndroidValue QLAndroidNativeUtilStandIn::CallStatic(const std::string& method, const std::vector<AndroidValue>& args) {
    RequireArgumentCount(args, 0, method);
    // -1 means not yet measured. This runs ahead of the method checks, so the first call fixes the
    // initial size, whichever method it names.
    if (_initialMegabytes < 0) _initialMegabytes = ProcKilobytes("/proc/self/status", "VmRSS");
    if (method == "GetRuntimeMemoryMaxSize") {
        struct rlimit limit {};
        // An unlimited address space is no usable figure, so the machine's total memory is
        // answered instead.
        if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            return static_cast<int64_t>(limit.rlim_cur / Megabyte);
        return ProcKilobytes("/proc/meminfo", "MemTotal");
    }
    if (method == "GetRuntimeMemoryInitialSize") return _initialMegabytes;
    if (method == "GetRuntimeMemoryAvailableSize") return ProcKilobytes("/proc/meminfo", "MemAvailable");
    if (method == "GetInternalMemoryAvailableSize") return FreeMegabytes(engine::Application::persistentDataPath());
    if (method == "GetSDCardAvailableSize") return FreeMegabytes("/");
    ThrowNoSuchMethod(method);
}

}  // namespace android
