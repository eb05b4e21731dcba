#pragma once

#include <optional>
#include <string>

#include "app/data/SaveData.h"

namespace TB::QL::GameManagement::Service {

// Converts between a child's save record and the live storage record. The two share their
// nested records: converting copies no progress. Logs under "UserDataConverter". Main thread only.
class UserDataConverter {
public:
    // A save record of the live data; none (logged) while no child's data is live, so an empty
    // record can never be written over a child's file.
    std::optional<DataManagement::SaveData> CreateDataFromRuntimeData(const std::string& kidId) const;
    DataManagement::SaveData ConvertStorageDataToSaveData(const std::string& kidId,
                                                          const DataManagement::StorageData& data) const;
    // Makes the save record the live data, filling in and cleaning up what it lacks.
    void ApplyDataToRuntimeData(const DataManagement::SaveData& saveData) const;
};

}  // namespace TB::QL::GameManagement::Service
