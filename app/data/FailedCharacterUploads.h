#pragma once

#include <string>
#include <vector>

#include "app/data/CharactersData.h"

namespace TB::QL::DataManagement {

// The characters of each child whose last upload failed (offline, refused, an unreadable
// answer). At the next full sync the local record of such a character wins over the server's
// and is sent again; a later successful upload of the character forgets it. Main thread only.
//
// Each child's list is a file of its own beside the child's save, "FailedCharacterUploads" +
// child id + ".json" in the app's data folder, written atomically, so losing the preferences
// cannot lose it. Child ids follow SaveDataManager::IsValidKidId; any other is refused, so an id
// never leads a path out of the folder. A damaged file (or something that can never be read as
// one) is kept aside as "<name>.corrupt" (".1", ".2" … after that) and the list starts empty; a
// file that cannot be read now is left as it is and never written over. Lists of older versions,
// kept in the preferences under KeyPrefix + child id, move into the file on first use. Lists are
// written and removed through BackgroundFileWrites (on a worker while the app runs); a read while
// one is on its way answers that list.
class FailedCharacterUploads {
public:
    static constexpr const char* KeyPrefix = "QL_FailedCharacterUploads_";
    static constexpr const char* FilePrefix = "FailedCharacterUploads";

    static std::string GetDataPath(const std::string& kidId);

    static std::vector<int> Get(const std::string& kidId);
    static void Remember(const std::string& kidId, const std::vector<int>& characterIds);
    static void Forget(const std::string& kidId, const std::vector<int>& characterIds);
    // Moves one child's list to another (the offline child's progress taken over at login): the
    // ids join those of "to", and the file of "from" goes once they are written.
    static void Move(const std::string& fromKidId, const std::string& toKidId);
    // Forgets a child's list with the child's save: stale ids must not let old local records
    // beat the server's for whoever takes the id next.
    static void Delete(const std::string& kidId);

    // The server's records without those of failed uploads that the local list holds, so that
    // merging the rest keeps the local record of those characters.
    static CharactersData WithoutLocalWinners(const std::string& kidId, const CharactersData& server,
                                              const CharactersData& local);
};

}  // namespace TB::QL::DataManagement
