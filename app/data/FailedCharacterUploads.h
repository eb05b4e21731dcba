#pragma once

#include <string>
#include <vector>

#include "app/data/CharactersData.h"

namespace TB::QL::DataManagement {

// The characters of each child whose last upload failed (offline, refused, an unreadable
// answer), kept in the preferences so a restart does not forget them. At the next full sync
// the local record of such a character wins over the server's and is sent again; a later
// successful upload of the character forgets it. Main thread only.
class FailedCharacterUploads {
public:
    static constexpr const char* KeyPrefix = "QL_FailedCharacterUploads_";

    static std::vector<int> Get(const std::string& kidId);
    static void Remember(const std::string& kidId, const std::vector<int>& characterIds);
    static void Forget(const std::string& kidId, const std::vector<int>& characterIds);
    // Moves one child's list to another (the offline child's progress taken over at login).
    static void Move(const std::string& fromKidId, const std::string& toKidId);

    // The server's records without those of failed uploads that the local list holds, so that
    // merging the rest keeps the local record of those characters.
    static CharactersData WithoutLocalWinners(const std::string& kidId, const CharactersData& server,
                                              const CharactersData& local);
};

}  // namespace TB::QL::DataManagement
