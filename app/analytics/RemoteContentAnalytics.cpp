/*
 * Builds the parameter lists that describe one download attempt and returns them to the caller;
 * nothing is sent from here. Both builders put the attempt's own entries first and let
 * GetDeviceInfo append the device's figures.
 */
#include "app/analytics/RemoteContentAnalytics.h"

#include <cstdint>

#include "app/data/DataLinks.h"
#include "engine/text/Format.h"

namespace TB::QL {

RemoteContentAnalytics::Parameters RemoteContentAnalytics::LogAddressableDownloadBegin(const std::string& accessPoint, int tryCount) const {
    Parameters record{{"AccessPoint", accessPoint}, {"TryCount", std::to_string(tryCount)}};
    GetDeviceInfo(record);
    return record;
}

RemoteContentAnalytics::Parameters RemoteContentAnalytics::LogAddressableDownloadEnd(const std::string& accessPoint, int tryCount,
                                                                                      float timeSpent, bool success) const {
    // All values are text, as the parameter type requires: with "F2", 1.5 seconds reads "1.50".
    Parameters record{{"AccessPoint", accessPoint},
                                   {"TryCount", std::to_string(tryCount)},
                                   {"Success", success ? "True" : "False"},
                                   {"TimeSpent", engine::FormatNumber(static_cast<double>(timeSpent), Format)}};
    // Appended last, so the device entries follow the attempt's in both kinds of record.
    GetDeviceInfo(record);
    return record;
}

void RemoteContentAnalytics::GetDeviceInfo(Parameters& record) {
    // Read afresh for every record.
    const auto figures = DataManagement::DataLinks::ReadDeviceFigures();
    // The figures are written in the unit they are read in. The cast to double is exact up to
    // 2^53, far above the two decimals' needs.
    const int64_t runtimeMemory = figures.availableMemory;
    const int64_t internalMemory = figures.internalAvailable;
    const int64_t sdCard = figures.sdCardAvailable;
    record.emplace_back("RuntimeMemoryLeft", engine::FormatNumber(static_cast<double>(runtimeMemory), Format));
    record.emplace_back("InternalMemoryLeft", engine::FormatNumber(static_cast<double>(internalMemory), Format));
    record.emplace_back("SDCardLeft", engine::FormatNumber(static_cast<double>(sdCard), Format));
}

}  // namespace TB::QL
