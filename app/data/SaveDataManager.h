#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// the element is left out; a key named twice in one object: the last is read) loads with
// everything else it holds, and a copy of it as it was is kept under the same name at once,
// before any save writes over it. A file of a newer app (a version above the last migration, or
// members this app does not know, at the top level or in any record) loads with what this app
// knows, and is written back with the rest as it was and at its own version, never a lower one. A file that could be neither
// read nor moved or copied (no permission, a failing disk) is never written over. Logs go to the
// app logger under "SaveDataManager" and never hold a file's content: a load logs what it read
// (the counts, the version, the migrations run) and names the places it could not read.
// Main thread only. Files are read synchronously; a save is written through BackgroundFileWrites
// (on a worker while the app runs), and a load of a child whose save is on its way reads that
// save's text. Moving, replacing or deleting a child's file waits for the writes of it first.
class SaveDataManager {
public:
    static std::string GetDataPath(const std::string& kidId);
    static bool IsValidKidId(std::string_view kidId);

    // Writes the record as the file of its KidID, before it returns (after the writes queued
    // before it); false (logged, and why in LastSaveError) when it was not written. When the file still holds exactly these bytes from this process's last
    // write or read, it is left alone (a pause with nothing changed costs no disk write).
    //
    // A save that cannot be written (a full disk, a read-only folder, a symbolic link in the
    // file's place, a file that could not be read) loses nothing: its text stays in memory, a
    // load of that child reads it instead of the file, and every later save writes it first once
    // it can. A link is never followed nor replaced; a file that could not be read is written
    // only once nothing stands in its place any more.
    static bool Save(SaveData& data);
    // As Save, but `saved` learns on the main thread whether the file was written: at once, or
    // once the worker has written it. Nothing is waited for.
    static void Save(SaveData& data, std::function<void(bool saved)> saved);
    // Why the latest save of the child's file failed (it names the file and the cause, never the
    // data); empty once one has succeeded.
    static std::string LastSaveError(const std::string& kidId);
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
    // The copies kept aside in the data folder of files that could not be read whole or were
    // replaced (saves, the preferences, failed-upload lists: "….json.corrupt…", "….json.replaced-…"),
    // by name, for a diagnostics report: whoever mends a child's data finds them there.
    static std::vector<std::filesystem::path> KeptAsideFiles();
    static void Delete(const std::string& kidId) { DeleteData(kidId); }
};

}  // namespace TB::QL::DataManagement
