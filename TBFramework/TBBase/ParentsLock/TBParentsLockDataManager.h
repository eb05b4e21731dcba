#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TBFramework/TBBase/ParentsLock/ITBParentsLockInitializable.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockShowConfig.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseCountryCode.h"
#include "engine/core/Event.h"
#include "engine/text/Json.h"

namespace TB::Base {

enum class TBParentsLockDataStatus { Pending = 1, Received = 2, Corrupted = 3, Failed = 4 };

const char* ToString(TBParentsLockDataStatus status);

struct TBParentsLockAccessPointConfig {
    std::string accessPoint;  // compared exactly with a request's access point
    bool easyModeEnabled = false;
};
ENGINE_JSON_RECORD(TBParentsLockAccessPointConfig, accessPoint, easyModeEnabled)

// The backend section "parentsLockData".
struct TBParentsLockData {
    std::string cmsDataVersion;
    std::vector<TBParentsLockAccessPointConfig> accessPointConfigs;
};
ENGINE_JSON_RECORD(TBParentsLockData, cmsDataVersion, accessPointConfigs)

// The backend data of the lock and the choice of the panel for each request: the slider in
// China where the backend enables easy mode for the access point, the arithmetic task elsewhere
// in China, the year of birth in every other country; nothing at all (passed at once) while
// the build switches the lock off and the request is not forced. Main thread only.
class TBParentsLockDataManager : public ITBParentsLockInitializable {
public:
    static constexpr const char* CLASS_NAME = "TBParentsLockDataManager";
    static constexpr const char* IsKilledParentLockType = "IsKilled";
    static constexpr const char* ChinaParentsLockEasyName = "TBParentsLock_CN_Easy";
    static constexpr const char* ChinaParentsLockHardName = "TBParentsLock_CN_Hard";
    static constexpr const char* GlobalParentsLockName = "TBParentsLock_Global";

    // The decision for one request.
    struct ShowData {
        bool IsKilled = false;
        std::string ParentLockType;
        std::string AccessPoint;
        std::optional<TBParentsLockShowConfig> ShowConfig;
    };

    engine::Event<TBParentsLockDataStatus> OnDataStatusChanged;
    TBParentsLockData Data;

    ~TBParentsLockDataManager() override;

    void Initialize() override;
    TBParentsLockDataStatus dataStatus() const { return _dataStatus; }

    ShowData GenerateShowData(const std::string& accessPoint, bool forceShow) const;
    bool IsEasyModeEnabled(const std::string& accessPoint) const;

    TBBaseCountryCode CountryCode() const;
    bool IsKilled() const;
    const std::string& CmsDataVersion() const { return Data.cmsDataVersion; }

    // The backend section arriving (through the bus event OnParentsLockDataEvent).
    void OnDataReceived(std::string text);

private:
    void SetStatus(TBParentsLockDataStatus status);

    TBParentsLockDataStatus _dataStatus = TBParentsLockDataStatus::Pending;
    bool _subscribed = false;
};

}  // namespace TB::Base
