/*
 * Converts character records field by field between local and server form, and parses number lists
 * from text. Both record converters clear their output first, drop records that fail the same id
 * check, and report whether anything is left.
 */
#include "app/data/OnlineDataConverter.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "app/data/RegularExpressionHelper.h"
#include "app/core/QLLogger.h"
#include "engine/text/Split.h"

namespace TB::QL::GameManagement::Service {

using DataManagement::CharacterData;
using DataSynchronise::OnlineCharacterData;

bool OnlineDataConverter::ConvertOnlineCharactersToLocal(const std::vector<OnlineCharacterData>& online,
                                                         std::vector<CharacterData>& local) {
    local.clear();
    // False also results when every record is illegal, so it means nothing to use, not necessarily
    // an empty input.
    if (online.empty()) return false;
    for (const auto& record : online) {
        if (!CharacterData::IsLegal(record.characterID)) {
            Log("ConvertOnlineCharactersToLocal meet illegal character id");
            continue;
        }
        local.emplace_back(record.characterID, record.proficiency, record.strengthen, record.dataVersion);
    }
    return !local.empty();
}

bool OnlineDataConverter::ConvertLocalCharactersToOnline(const std::vector<CharacterData>& local,
                                                         std::vector<OnlineCharacterData>& online) {
    online.clear();
    if (local.empty()) return false;
    for (const auto& record : local) {
        if (!CharacterData::IsLegal(record.characterID)) {
            Log("ConvertLocalCharactersToOnline meet illegal character id");
            continue;
        }
        // The server form lists the strengthen flag before the proficiency, while the local
        // constructor above takes proficiency first; keep each order when adding a field.
        online.push_back({record.characterID, record.isStrengthen, record.proficiency, record.dataVersion});
    }
    return !online.empty();
}

std::vector<int> OnlineDataConverter::ConvertToIntArray(std::string_view text) {
    std::vector<int> numbers;
    if (text.empty()) return numbers;
    for (const auto piece : engine::Split(text, ",")) {
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The parser stops at the first non-digit without an error, so "12x" is caught only by the
        // end check. Leading spaces, a plus sign and values too large for int fail as well, and
        // the numbers read so far are lost with the throw.
        if (error != std::errc() || end != piece.data() + piece.size() || piece.empty()) {
            throw std::invalid_argument("not a decimal integer: " + std::string(piece));
        }
        numbers.push_back(value);
    }
    return numbers;
}

std::vector<int> OnlineDataConverter::ConvertOnlineDataToChallengeCharacters(std::string_view text) {
    return RegularExpressionHelper::GetIntArray(text);
}

std::vector<TB::QL::GraspStatus> OnlineDataConverter::ConvertOnlineDataToChallengeStatus(std::string_view text) {
    std::vector<TB::QL::GraspStatus> states;
    for (int value : RegularExpressionHelper::GetIntArray(text)) {
        // The number is taken over as the enum value, so renumbering GraspStatus would change the
        // meaning of existing texts.
        states.push_back(static_cast<TB::QL::GraspStatus>(value));
    }
    return states;
}

void OnlineDataConverter::Log(std::string_view text) { QLLogger::Log("OnlineDataConverter", text); }

}  // namespace TB::QL::GameManagement::Service
