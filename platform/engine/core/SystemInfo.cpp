/*
 * Holds one process-wide record of device facts that the accessors read and overwrite directly.
 * Values are stored as given, with no checks and no change events, and Reset, registered with
 * StaticState, puts the defaults back.
 */
#include "engine/core/SystemInfo.h"

#include <utility>

#include "engine/core/StaticState.h"

namespace engine {
namespace {

struct State {
    std::string deviceModel = "Linux PC";
    std::string deviceName = "Linux PC";
    // A fixed placeholder, so runs are reproducible; the runner may set a real one.
    std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
    std::string operatingSystem = "Linux";
    int systemMemorySize = 8192;
    int processorCount = 8;
    int processorFrequency = 2000;
    int graphicsShaderLevel = 50;
};

// Built on first use, so a static initialiser elsewhere can call SystemInfo before this file's own
// statics are ready.
State& InfoState() {
    static State state;
    return state;
}

// The initialiser runs for its side effect, registering Reset; the constant only gives it a place
// to run.
const bool registered = [] {
    StaticState::RegisterReset("engine::SystemInfo", &SystemInfo::Reset);
    return true;
}();

}  // namespace

// The string getters return references into the shared record, not snapshots: a later Set or Reset
// changes the text seen through a reference already held. Copy the string to keep an old value.
const std::string& SystemInfo::deviceModel() { return InfoState().deviceModel; }
void SystemInfo::SetDeviceModel(std::string model) { InfoState().deviceModel = std::move(model); }
const std::string& SystemInfo::deviceName() { return InfoState().deviceName; }
void SystemInfo::SetDeviceName(std::string name) { InfoState().deviceName = std::move(name); }
const std::string& SystemInfo::deviceUniqueIdentifier() { return InfoState().deviceUniqueIdentifier; }
void SystemInfo::SetDeviceUniqueIdentifier(std::string identifier) {
    InfoState().deviceUniqueIdentifier = std::move(identifier);
}
const std::string& SystemInfo::operatingSystem() { return InfoState().operatingSystem; }
void SystemInfo::SetOperatingSystem(std::string operatingSystem) {
    InfoState().operatingSystem = std::move(operatingSystem);
}
int SystemInfo::systemMemorySize() { return InfoState().systemMemorySize; }
void SystemInfo::SetSystemMemorySize(int megabytes) { InfoState().systemMemorySize = megabytes; }

int SystemInfo::processorCount() { return InfoState().processorCount; }
void SystemInfo::SetProcessorCount(int count) { InfoState().processorCount = count; }
int SystemInfo::processorFrequency() { return InfoState().processorFrequency; }
void SystemInfo::SetProcessorFrequency(int megahertz) { InfoState().processorFrequency = megahertz; }
int SystemInfo::graphicsShaderLevel() { return InfoState().graphicsShaderLevel; }
void SystemInfo::SetGraphicsShaderLevel(int level) { InfoState().graphicsShaderLevel = level; }

void SystemInfo::Reset() {
    (void)registered;
    // Assigns over the existing record, so references handed out earlier stay valid and now read
    // the defaults.
    InfoState() = State{};
}

}  // namespace engine
