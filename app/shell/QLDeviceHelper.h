#pragma once

namespace TB::QL {

// The app's memory and screen-shape classes of the device.
class QLDeviceHelper {
public:
    // System memory below 2000 MB.
    bool IsLowMemoryDevice() const;
    // System memory below 1025 MB.
    bool IsVeryLowMemoryDevice() const;
    // The longer screen side over the shorter one above 1.7.
    bool IsLongScreen() const;
};

}  // namespace TB::QL
