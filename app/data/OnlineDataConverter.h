#pragma once

#include <string_view>
#include <vector>

#include "app/data/CharactersData.h"
#include "app/data/OnlineData.h"
#include "app/data/GraspStatus.h"

namespace TB::QL::GameManagement::Service {

// Translates character records between the local and the server form. Stateless.
class OnlineDataConverter {
public:
    // Records with illegal ids are skipped (logged). False with no list for an empty input; else
    // the list, and true when it is not empty.
    static bool ConvertOnlineCharactersToLocal(const std::vector<DataSynchronise::OnlineCharacterData>& online,
                                               std::vector<DataManagement::CharacterData>& local);
    static bool ConvertLocalCharactersToOnline(const std::vector<DataManagement::CharacterData>& local,
                                               std::vector<DataSynchronise::OnlineCharacterData>& online);
    // "1,2,3" as numbers; an empty text gives none. A bad piece throws std::invalid_argument.
    static std::vector<int> ConvertToIntArray(std::string_view text);
    static std::vector<int> ConvertOnlineDataToChallengeCharacters(std::string_view text);
    static std::vector<TB::QL::GraspStatus> ConvertOnlineDataToChallengeStatus(std::string_view text);
    static void Log(std::string_view text);
};

}  // namespace TB::QL::GameManagement::Service
