#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/data/SaveData.h"

namespace TB::QL::DataManagement {

// The children's save files: "SaveData" + child id + ".json" in the app's data folder, one line
// of JSON each, written atomically. A child id is the decimal text of the account's 64-bit child
// id ("0" without a logged-in child, "" for the file of installations from before accounts);
// any other id is refused, so an id never leads a path out of the folder.
//
// Nothing is lost: a file that cannot be read, migrated or converted is kept aside as
// "SaveData<id>.json.corrupt-<date>" before the caller starts from a new record, and a file that
// could be neither read nor moved (no permission, a failing disk) is never written over. Logs go
// to the app logger under "SaveDataManager" and never quote a file that failed to load.
// Main thread only; files are read and written synchronously.
class SaveDataManager {
public:
    static std::string GetDataPath(const std::string& kidId);
    static bool IsValidKidId(std::string_view kidId);

    // Writes the record as the file of its KidID; false (logged) when it was not written. When the
    // file still holds exactly these bytes from this process's last write or read, it is left
    // alone (a pause with nothing changed costs no disk write).
    static bool Save(SaveData& data);
    static bool Load(const std::string& kidId, std::optional<SaveData>& data);
    // True when a record was read.
    static bool LoadSaveData(const std::string& path, std::optional<SaveData>& data);
    // Moves the data of one child id to another: the record of "from" is written as the file of
    // "to" (a file already there is kept aside first) and the file of "from" is deleted once that
    // write has succeeded. Nothing happens when the file of "from" does not load.
    static void TryChangeSaveData(const std::string& fromKidId, const std::string& toKidId);
    static void DeleteData(const std::string& kidId);
    static void Delete(const std::string& kidId) { DeleteData(kidId); }
};

}  // namespace TB::QL::DataManagement
