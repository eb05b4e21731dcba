#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/OnlineDataConverter.h"
#include "app/data/QLClient.h"
#include "app/data/StorageData.h"
#include "app/core/GameManagerService.h"
#include "engine/core/Task.h"

namespace TB::QL::GameManagement::Service {

// Keeps the active child's character progress in step with the account server: a full sync
// downloads the server's records, lets them win (except for characters whose last upload
// failed: there the local record wins and is sent again) and uploads what the server lacks;
// changed characters are uploaded as they change. Only character records travel. Main thread
// only; it must outlive the transfers it started.
class SyncOnlineDataService : public GameManagerService {
public:
    static constexpr const char* ClassName = "SyncOnlineDataService";
    static constexpr const char* MainMessage = "网络错误，线上进度未同步。";
    static constexpr const char* MainButtonText = "稍后重试";
    static constexpr const char* SubButtonText = "现在重试";
    static constexpr const char* ErrorPopupEvent = "Sync_WaitScreen_ErrorPop";
    static constexpr const char* ErrorPopupCloseEvent = "Sync_WaitScreen_ErrorPop_Close";

    struct SyncResult {
        int RetryCount = 0;
        bool Success = false;
        bool UserCancel = false;
        // The server's progress; present only on success.
        std::shared_ptr<DataManagement::StorageData> Data;
    };

    // Asks the user after a failed download; answers true to give up, false to retry.
    using RetryPrompt = std::function<void(std::function<void(bool giveUp)>)>;
    // An analytics event with one parameter.
    using AnalyticsReporter = std::function<void(const std::string& eventName, const std::string& key, const std::string& value)>;

    SyncOnlineDataService();

    DataSynchronise::QLClient& Client() { return _client; }
    // Who asks the user after a failed download: the game manager installs the app's retry
    // popup. Without one, a download that may retry gives up at its first failure (UserCancel),
    // keeping the local progress, and says so in the log.
    void SetRetryPrompt(RetryPrompt prompt) { _retryPrompt = std::move(prompt); }
    // Where the service's events go: the product analytics, which the game manager hands it
    // (the analytics stand above the learning data); without one no event is sent.
    void SetAnalyticsReporter(AnalyticsReporter reporter) { _analytics = std::move(reporter); }

    engine::Task<SyncResult> DownloadDataForKid(int64_t kidId, std::string reason, bool allowRetry);
    // Merges the server's characters into the live data; starts the upload of what only the
    // local side has. Always false: no progress is rolled back.
    engine::Task<bool> MergeDataByUserChoice(int64_t kidId, std::shared_ptr<DataManagement::StorageData> server);
    // False when no legal record was found to send; true once the upload has completed.
    engine::Task<bool> UploadCharacters(int64_t kidId, std::vector<int> characterIds);
    void MergeCharacters(DataManagement::CharactersData& local,
                         const std::vector<DataSynchronise::OnlineCharacterData>& server);
    static std::shared_ptr<DataManagement::StorageData> ConvertOnlineDataToStorageData(const DataSynchronise::OnlineData& data);

    static void Log(std::string_view text);

private:
    void Report(const std::string& eventName, const std::string& key, const std::string& value);

    DataSynchronise::QLClient _client;
    RetryPrompt _retryPrompt;
    AnalyticsReporter _analytics;
};

}  // namespace TB::QL::GameManagement::Service
