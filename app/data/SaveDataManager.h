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
// "SaveData<id>.json.corrupt-<date>" before the caller starts from a new record. A file read in
// part (a member or a list element that cannot be read: the member falls back to its default,
// the element is left out) loads with everything else it holds, and a copy of it as it was is
// kept under the same name at once, before any save writes over it. A file that could be neither
// read nor moved or copied (no permission, a failing disk) is never written over. Logs go to the
// app logger under "SaveDataManager" and never hold a file's content: a load logs what it read
// (the counts, the version, the migrations run) and names the places it could not read.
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
    // True when a record was read, whole or in part.
    static bool LoadSaveData(const std::string& path, std::optional<SaveData>& data);
    // Moves the data of one child id to another: the record of "from" is written as the file of
    // "to" (a file already there is kept aside first) and the file of "from" is deleted once that
    // write has succeeded; the child's failed-upload list goes with it. Nothing happens when the file
    // of "from" does not load.
    static void TryChangeSaveData(const std::string& fromKidId, const std::string& toKidId);
    // Deletes the child's save and its failed-upload list.
    static void DeleteData(const std::string& kidId);
    static void Delete(const std::string& kidId) { DeleteData(kidId); }
};

}  // namespace TB::QL::DataManagement
