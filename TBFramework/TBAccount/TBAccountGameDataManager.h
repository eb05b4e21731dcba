#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/API/TBAccountAPICalls.h"
#include "TBFramework/TBAccount/TBAccountLoginTypes.h"

namespace TB::Account {

// Carries a child's game data and files to and from the account backend through the
// framework's HTTP request. The texts are opaque here. Each request holds its own callbacks, so
// any number may run at once; every callback arrives on the main thread, exactly once. The
// token is sent, never logged. Main thread only.
class TBAccountGameDataManager {
public:
    static constexpr const char* ClassName = "TBAccountGameDataAPIRequest";
    static constexpr const char* UploadGameDataPath = Core::TBAccountAPICalls::UploadGameData;
    static constexpr const char* DownloadGameDataPath = Core::TBAccountAPICalls::DownloadGameData;
    static constexpr const char* UploadFilePath = Core::TBAccountAPICalls::UploadFile;

    // (success, text): success only for a parsed answer with code 0; the text is the answer's
    // data even when the code is not 0, and empty when no answer could be read.
    using CompletionCallback = std::function<void(bool, std::string)>;
    // Before a stalled attempt is sent again, with the attempts made so far.
    using RestartCallback = std::function<void(int)>;

    static void UploadGameData(TBAccountData::LoginTypes accountType, const std::string& accountId, int64_t childId,
                               const std::string& token, const std::string& data, CompletionCallback onDone,
                               RestartCallback onRestart = {});
    static void DownloadGameData(TBAccountData::LoginTypes accountType, const std::string& accountId, int64_t childId,
                                 const std::string& token, const std::string& data, CompletionCallback onDone,
                                 RestartCallback onRestart = {});
    static void UploadFile(TBAccountData::LoginTypes accountType, const std::string& token, const std::string& category,
                           const std::vector<uint8_t>& fileBytes, const std::string& fileName,
                           const std::string& extraData, CompletionCallback onDone);

    // The endpoint of the account type (phone number: China, e-mail: Global) followed by the
    // path; empty for no login type.
    static std::string GetEndpointApiBaseOnAccountType(TBAccountData::LoginTypes accountType, const std::string& path);
};

}  // namespace TB::Account
