#pragma once

#include <memory>
#include <string>

namespace android {

// The native callback interface com.tobrik.permissionhelper.PermissionReceiver:
//   void OnRequestPermissionResult(String result)
// A receiver crosses a native call as a handle (an int argument), as a Java proxy object would;
// the native side takes it by the handle once. Register and Take run on the main thread; the
// native side may call OnRequestPermissionResult from a thread of its own.
class PermissionReceiver {
public:
    static constexpr const char* InterfaceName = "com.tobrik.permissionhelper.PermissionReceiver";

    virtual ~PermissionReceiver() = default;
    virtual void OnRequestPermissionResult(const std::string& result) = 0;

    // The receiver's handle, for a native call's argument.
    static int Register(std::shared_ptr<PermissionReceiver> receiver);
    // The receiver of a handle, which is forgotten; null for an unknown handle.
    static std::shared_ptr<PermissionReceiver> Take(int handle);
};

}  // namespace android
