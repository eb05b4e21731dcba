#include "app/data/FailedCharacterUploads.h"

#include <algorithm>
#include <charconv>

#include "app/shell/QLLogger.h"
#include "app/shell/QLPlayerPrefsHelper.h"

namespace TB::QL::DataManagement {
namespace {

std::string Key(const std::string& kidId) { return std::string(FailedCharacterUploads::KeyPrefix) + kidId; }

void Store(const std::string& kidId, const std::vector<int>& ids) {
    if (ids.empty()) {
        QLPlayerPrefsHelper::DeleteKey(Key(kidId));
        return;
    }
    std::string text;
    for (int id : ids) {
        if (!text.empty()) text += ',';
        text += std::to_string(id);
    }
    QLPlayerPrefsHelper::SetString(Key(kidId), text);
}

}  // namespace

std::vector<int> FailedCharacterUploads::Get(const std::string& kidId) {
    const std::string text = QLPlayerPrefsHelper::GetString(Key(kidId));
    std::vector<int> ids;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        int id = 0;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + comma, id);
        if (error == std::errc() && end == text.data() + comma && CharacterData::IsLegal(id)) {
            ids.push_back(id);
        } else {
            QLLogger::Log("FailedCharacterUploads", "ignored a bad entry in " + Key(kidId), QLLogger::Type::Error);
        }
        start = comma + 1;
    }
    return ids;
}

void FailedCharacterUploads::Remember(const std::string& kidId, const std::vector<int>& characterIds) {
    auto ids = Get(kidId);
    bool changed = false;
    for (int id : characterIds) {
        if (CharacterData::IsLegal(id) && std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
            changed = true;
        }
    }
    if (changed) Store(kidId, ids);
}

void FailedCharacterUploads::Forget(const std::string& kidId, const std::vector<int>& characterIds) {
    auto ids = Get(kidId);
    const auto removed = std::erase_if(ids, [&](int id) {
        return std::find(characterIds.begin(), characterIds.end(), id) != characterIds.end();
    });
    if (removed > 0) Store(kidId, ids);
}

void FailedCharacterUploads::Move(const std::string& fromKidId, const std::string& toKidId) {
    if (fromKidId == toKidId) return;
    const auto ids = Get(fromKidId);
    if (ids.empty()) return;
    Remember(toKidId, ids);
    Store(fromKidId, {});
}

CharactersData FailedCharacterUploads::WithoutLocalWinners(const std::string& kidId, const CharactersData& server,
                                                           const CharactersData& local) {
    const auto failed = Get(kidId);
    CharactersData kept;
    for (const auto& record : server.characterDatas) {
        int index = -1;
        const bool localWins = std::find(failed.begin(), failed.end(), record.characterID) != failed.end() &&
                               local.FindCharacterData(record.characterID, index);
        if (!localWins) kept.characterDatas.push_back(record);
    }
    return kept;
}

}  // namespace TB::QL::DataManagement
