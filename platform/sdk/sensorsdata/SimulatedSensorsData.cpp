#include "sdk/sensorsdata/SimulatedSensorsData.h"

#include "sdk/Backends.h"

namespace sdk::sensorsdata {

std::shared_ptr<SimulatedSensorsData> SimulatedSensorsData::Current() {
    return std::dynamic_pointer_cast<SimulatedSensorsData>(Backends::SensorsData());
}

}  // namespace sdk::sensorsdata
