/*
 * Wraps dlopen and dlsym, turning their failures into error text for the caller.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

bool SharedLibrary::TryOpen(const std::string& soname, SharedLibrary& library, std::string& error) {
    // Never closed (see the header); RTLD_LOCAL keeps its names from standing in for others'.
    void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        error = "cannot load " + soname + " (" + (reason ? reason : "unknown reason") + ")";
        return false;
    }
    // Written only on success, so a failed open leaves the caller's object as it was.
    library._handle = handle;
    library._soname = soname;
    return true;
}

void* SharedLibrary::Symbol(const char* name, std::string& error) const {
    // On Linux a null handle means RTLD_DEFAULT: dlsym would search the whole process instead of
    // failing.
    if (!_handle) {
        error = std::string("no library is open to find ") + name + " in";
        return nullptr;
    }
    dlerror();
    void* address = dlsym(_handle, name);
    if (!address) error = _soname + " has no function " + name + " (a version too old?)";
    return address;
}

}  // namespace engine
