/*
 * Downloads a child's character records, merges them into the live data and uploads local ones. A
 * download loops until it succeeds, may not retry, or is given up; its converted result is what
 * the merge step takes as the server's side. The merge first filters out characters whose last
 * upload failed, then starts an upload for the ids the merge hands back. Each finished upload
 * updates that list of failures, so the outcome of one upload steers the next merge.
 */
#include "app/data/SyncOnlineDataService.h"

#include "app/data/FailedCharacterUploads.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/RuntimeDataUtility.h"
#include "app/core/QLLogger.h"
#include "engine/core/Routine.h"
#include "engine/text/Format.h"

namespace TB::QL::GameManagement::Service {
namespace {

using namespace DataManagement;
using DataSynchronise::OnlineCharacterData;
using DataSynchronise::OnlineData;

const char* BoolText(bool value) { return value ? "True" : "False"; }

std::string JoinIds(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) {
        if (!text.empty()) text += ", ";
        text += std::to_string(id);
    }
    return text;
}

}  // namespace

SyncOnlineDataService::SyncOnlineDataService() = default;

void SyncOnlineDataService::Log(std::string_view text) { QLLogger::Log(ClassName, text, QLLogger::Type::CachedLog); }

void SyncOnlineDataService::Report(const std::string& eventName, const std::string& key, const std::string& value) {
    if (_analytics) _analytics(eventName, key, value);
}

// RetryCount counts the retries the user agreed to, not the attempts. If two attempts fail and the
// third succeeds it ends at 2, and the popup event carries the caller's reason the first time and
// ErrorRetry the second.
engine::Task<SyncOnlineDataService::SyncResult> SyncOnlineDataService::DownloadDataForKid(int64_t kidId, std::string reason,
                                                                                           bool allowRetry) {
    Log(engine::Format("start to download data for kid {0}.", kidId));
    SyncResult result;
    while (true) {
        auto download = _client.DownloadAllData(kidId);
        OnlineData data = co_await download;
        if (data.DataState == OnlineData::State::Success) {
            auto storage = ConvertOnlineDataToStorageData(data);
            // RestoreData has to run before the move below, which leaves storage null.
            RuntimeDataUtility::RestoreData(*storage);
            result.Data = std::move(storage);
            result.Success = true;
            break;
        }
        // Leaves Success and UserCancel both false, which tells a plain failure from giving up.
        if (!allowRetry) break;
        if (!_retryPrompt) {
            Log(engine::Format("download data for kid {0} failed and there is no one to ask whether to retry; giving up.", kidId));
            result.UserCancel = true;
            break;
        }

        Report(ErrorPopupEvent, "WaitType", result.RetryCount == 0 ? reason : std::string("ErrorRetry"));
        // The flags are shared with the callback, so they stay valid however long the prompt keeps
        // it. The callback sets giveUp before answered, because answered ends the polling; if it
        // is called at once, the loop below does not wait at all.
        auto answered = std::make_shared<bool>(false);
        auto giveUp = std::make_shared<bool>(false);
        _retryPrompt([answered, giveUp](bool userGaveUp) {
            *giveUp = userGaveUp;
            *answered = true;
        });
        while (!*answered) {
            engine::WaitForSecondsRealtime poll(0.025f);
            co_await poll;
        }
        Report(ErrorPopupCloseEvent, "CloseType", *giveUp ? "Later" : "Retry");
        if (*giveUp) {
            result.UserCancel = true;
            break;
        }
        ++result.RetryCount;
    }
    Log(engine::Format("download data for kid {0} finish, result is {1}.", kidId, BoolText(result.Success)));
    co_return result;
}

// Character is never null in the result: with no characters in the answer, or none that convert,
// it is an empty record. MergeDataByUserChoice relies on this, as it skips the merge when the
// pointer is null.
std::shared_ptr<StorageData> SyncOnlineDataService::ConvertOnlineDataToStorageData(const OnlineData& data) {
    auto storage = std::make_shared<StorageData>();
    storage->Character = std::make_shared<CharactersData>();
    std::vector<CharacterData> local;
    if (data.Characters && OnlineDataConverter::ConvertOnlineCharactersToLocal(*data.Characters, local)) {
        storage->Character->UpdateCharactersData(std::move(local));
    }
    return storage;
}

engine::Task<bool> SyncOnlineDataService::MergeDataByUserChoice(int64_t kidId, std::shared_ptr<StorageData> server) {
    Log("MergeDataByUserChoice\n");
    const auto& live = RuntimeDataManager::StorageData;
    if (!server || !server->Character || !live) co_return false;
    if (!live->Character) live->Character = std::make_shared<CharactersData>();
    // Characters whose last upload failed keep their local record: the server has not seen it.
    StorageData filtered;
    filtered.Character = std::make_shared<CharactersData>(
        FailedCharacterUploads::WithoutLocalWinners(std::to_string(kidId), *server->Character, *live->Character));
    auto localOnly = RuntimeDataUtility::MergeStorageData(filtered, *live);
    // Started but not awaited, so the merge returns without waiting for the server; the upload's
    // outcome is recorded by UploadCharacters itself.
    if (!localOnly.empty()) UploadCharacters(kidId, std::move(localOnly));
    co_return false;
}

engine::Task<bool> SyncOnlineDataService::UploadCharacters(int64_t kidId, std::vector<int> characterIds) {
    // The record the answer is applied to: still this child's even if the active child changes meanwhile.
    const std::shared_ptr<StorageData> live = RuntimeDataManager::StorageData;
    std::vector<CharacterData> records;
    for (int id : characterIds) {
        records.push_back(live && live->Character ? live->Character->GetCharacterData(id) : CharacterData());
    }
    const std::string idText = QLLogger::LogEnabled() ? JoinIds(characterIds) : std::string();
    Log(engine::Format("start to upload character {0}.", idText));

    std::vector<OnlineCharacterData> online;
    if (!OnlineDataConverter::ConvertLocalCharactersToOnline(records, online)) co_return false;
    std::vector<int> sentIds;
    // Taken from the converted records, not from characterIds, so only ids that were really sent
    // are remembered or forgotten as failures. It must happen before online is moved into the
    // client call.
    for (const auto& record : online) sentIds.push_back(record.characterID);

    auto upload = _client.UploadCharacters(kidId, std::move(online));
    auto answer = co_await upload;
    const std::string kidText = std::to_string(kidId);
    if (answer.Success) {
        FailedCharacterUploads::Forget(kidText, sentIds);
        if (live && live->Character) MergeCharacters(*live->Character, answer.Data);
    } else {
        FailedCharacterUploads::Remember(kidText, sentIds);
    }
    // The answer is true once the upload is over, whatever the server said; the log says what it said.
    Log(engine::Format("upload character {0} result is {1}.", idText, BoolText(answer.Success)));
    co_return true;
}

// Overwrites three fields of characters that already exist locally and leaves their other fields
// alone; it never adds a character. If the server sends legal ids 3 and 7 and only 3 is known
// here, 7 is skipped and the log shows {3}.
void SyncOnlineDataService::MergeCharacters(CharactersData& local, const std::vector<OnlineCharacterData>& server) {
    std::vector<int> changed;
    for (const auto& record : server) {
        int index = -1;
        if (!CharacterData::IsLegal(record.characterID) || !local.FindCharacterData(record.characterID, index)) continue;
        auto& mine = local.characterDatas[static_cast<std::size_t>(index)];
        mine.proficiency = record.proficiency;
        mine.isStrengthen = record.strengthen;
        mine.dataVersion = record.dataVersion;
        changed.push_back(record.characterID);
    }
    Log("Runtime Character Data Updated {" + JoinIds(changed) + "}");
}

}  // namespace TB::QL::GameManagement::Service
