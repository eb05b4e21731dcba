#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TBFramework/TBCrossPromotion3/CP3Data.h"
#include "engine/core/Event.h"

namespace TB::Base {
class TBWebRequest;
}

namespace TB::CrossPromotion3 {

// Icon records with their picture bytes, in display order.
using CP3IconMap = std::vector<std::pair<CP3IconData, std::string>>;

// The module's log lines: the class name in the module's colour, errors in red too.
struct CP3Logger {
    static void Log(std::string_view messenger, std::string_view message);
    static void LogError(std::string_view messenger, std::string_view message);
};

// Which promoted apps are installed on the device.
class IPlatformHelper {
public:
    virtual ~IPlatformHelper() = default;
    virtual void Initialize() = 0;
    // Those of `ids` that are not installed, in input order.
    virtual std::vector<std::string> QueryBundleIDsNotOnDevice(const std::vector<std::string>& ids) = 0;
};

// Android asks its helper class per identifier; a failing call counts as not installed.
class CP3AndroidPlatformHelper : public IPlatformHelper {
public:
    static constexpr const char* AndroidClassName = "com.tobrik.cp3androidhelper.CP3AndroidHelper";
    void Initialize() override;
    std::vector<std::string> QueryBundleIDsNotOnDevice(const std::vector<std::string>& ids) override;

private:
    bool _bound = false;
};

// Elsewhere the app group's list of the maker's apps on the device decides.
class CP3GenericPlatformHelper : public IPlatformHelper {
public:
    void Initialize() override {}
    std::vector<std::string> QueryBundleIDsNotOnDevice(const std::vector<std::string>& ids) override;
};
class CP3IOSPlatformHelper : public CP3GenericPlatformHelper {};

class CP3PlatformHelperManager {
public:
    static CP3PlatformHelperManager& Instance();
    // Picks the helper for the running platform.
    void Initialize();
    std::vector<std::string> QueryBundleIDsNotOnDevice(const std::vector<std::string>& ids);
    // "header\n1. a\n2. b\n".
    static std::string GetCollectionString(std::string_view header, const std::vector<std::string>& items);

private:
    std::unique_ptr<IPlatformHelper> _helper;
};

// One picture per call: from the framework's file cache, else downloaded (and then cached).
// Every call reports once, unless StopAllRequests came first: then nothing of it reports.
class CP3DataRequestProcessor {
public:
    static constexpr const char* ClassName = "CP3DataRequestProcessor";
    static constexpr const char* CacheKey = "TBCrosspromotion3";

    ~CP3DataRequestProcessor();
    void Initialize();
    void RequestIcon(const CP3IconData& record);
    void StopAllRequests();

    engine::Event<CP3IconData, std::optional<std::string>> OnRequestComplete;

private:
    std::map<std::string, std::shared_ptr<Base::TBWebRequest>> _activeRequests;
    // Bumped by StopAllRequests, so a cache read that answers afterwards is dropped.
    std::shared_ptr<int> _generation = std::make_shared<int>(0);
};

// The module's data layer: the kept backend section, the first-session rule, the choice of icons
// and their pictures, handed to the module as one ordered result. Main thread only.
class CP3DataManager {
public:
    static constexpr const char* ClassName = "CP3DataManager";
    static constexpr const char* CP3FirstSessionRecordedKey = "CP3FirstSessionKey";
    static constexpr const char* CP3FirstSessionNotShowKillSwitchKey = "CP3FirstSessionNotShowKillSwitch";
    // The engine's remote settings: a boolean by key, none when the key is absent. Unset: absent.
    using RemoteSettingLookup = std::function<std::optional<bool>(std::string_view key)>;
    static void SetRemoteSettingLookup(RemoteSettingLookup lookup);

    ~CP3DataManager();
    void Initialize();
    void HandleModuleLaunched();
    void OnBackendDataReceived(std::string json);
    bool IsAProcessOnGoing() const { return _currentIconProcessesCount > 0; }
    bool EnabledForSession() const { return _cp3EnabledForSession; }

    engine::Event<const CP3IconMap&> OnDataLoaded;

private:
    bool ParseInto(const std::string& json);
    void CheckIfCanEnabledCP3ForSession();
    void ProcessCPData();
    void ProcessSpritesFromData();
    void HandleOnIconRequestComplete(CP3IconData record, std::optional<std::string> bytes);
    void TrySendOnDataLoadedEvent();

    CP3DataRequestProcessor _processor;
    std::vector<CP3IconData> _appIconDataToProcess;
    CP3IconMap _iconDataDictionary;
    std::optional<CP3Data> _data;
    std::string _cachedBackendJson;
    int _currentIconProcessesCount = 0;
    bool _canProcessData = false;
    bool _launchedOnce = false;
    bool _cp3EnabledForSession = false;
    bool _subscribed = false;
};

}  // namespace TB::CrossPromotion3
