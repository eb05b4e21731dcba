#pragma once

#include <string>

namespace engine {

// What the device says about itself. The runner fills it in; tests set what they need.
// Main thread only.
class SystemInfo {
public:
    // "Linux PC" unless set; on tablets of one maker the model contains "iPad".
    static const std::string& deviceModel();
    static void SetDeviceModel(std::string model);
    static const std::string& deviceName();
    static void SetDeviceName(std::string name);
    static const std::string& deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string identifier);
    static const std::string& operatingSystem();
    static void SetOperatingSystem(std::string operatingSystem);
    // Megabytes.
    static int systemMemorySize();
    static void SetSystemMemorySize(int megabytes);
    // Logical processors, and their frequency in MHz.
    static int processorCount();
    static void SetProcessorCount(int count);
    static int processorFrequency();
    static void SetProcessorFrequency(int megahertz);
    // The shader model of the graphics device times ten: 50 for model 5.0, 30 for 3.0.
    static int graphicsShaderLevel();
    static void SetGraphicsShaderLevel(int level);

    // Puts every value back to its default. Registered with StaticState.
    static void Reset();
};

}  // namespace engine
