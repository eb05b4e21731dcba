/*
 * Turns the backend's cross-promotion section into an ordered list of icons with their pictures. A
 * section comes from the preference cache or the backend event, is parsed, filtered against the
 * apps on the device and turned into one picture request per chosen icon.
 * _currentIconProcessesCount counts the open requests; when the last one reports, the pictures are
 * put in display order and handed on through OnDataLoaded. Initialize has to come first, since it
 * connects the request processor and the backend event, and processing waits for the first
 * HandleModuleLaunched.
 */
#include "TBFramework/TBCrossPromotion3/CP3DataManager.h"

#include <algorithm>
#include <exception>

#include "TBFramework/TBBase/AppGroup/TBBaseAppGroupManager.h"
#include "TBFramework/TBBase/Caching/TBBaseCacher.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Utf.h"

namespace TB::CrossPromotion3 {
namespace {

using namespace Base::EventAggregator;

std::string Tag(std::string_view messenger) { return "<color=#BEC60D>" + std::string(messenger) + "</color>"; }

CP3DataManager::RemoteSettingLookup& RemoteSettings() {
    static CP3DataManager::RemoteSettingLookup lookup;
    static const engine::StaticStateReset reset("TB::CrossPromotion3::RemoteSettings", [] { lookup = {}; });
    return lookup;
}

std::unique_ptr<CP3PlatformHelperManager>& ManagerInstance() {
    static std::unique_ptr<CP3PlatformHelperManager> instance;
    static const engine::StaticStateReset reset("TB::CrossPromotion3::CP3PlatformHelperManager", [] { instance.reset(); });
    return instance;
}

// The picture's name in the cache; see CP3DataUtils::CacheFileName.
std::string FileName(const CP3IconData& record) { return CP3DataUtils::CacheFileName(record.iconDownloadUrl); }

}  // namespace

void CP3Logger::Log(std::string_view messenger, std::string_view message) { Base::TBLogger::Log(Tag(messenger), message); }

void CP3Logger::LogError(std::string_view messenger, std::string_view message) {
    Base::TBLogger::LogError(Tag(messenger), "<color=red>" + std::string(message) + "</color>");
}

// Creating the class object is only a test that the helper class can be found. When it throws,
// _bound stays false and later queries skip the Java call.
void CP3AndroidPlatformHelper::Initialize() {
    try {
        android::AndroidJavaClass probe(AndroidClassName);
        _bound = true;
    } catch (const std::exception& exception) {
        CP3Logger::LogError("CP3PlatformHelperManager", std::string("The installed-app helper is missing: ") + exception.what());
    }
}

// Without a binding every id comes back as missing, so all the promoted apps count as not
// installed. The try block sits inside the loop, so one failing id does not cost the others their
// answer.
std::vector<std::string> CP3AndroidPlatformHelper::QueryBundleIDsNotOnDevice(const std::vector<std::string>& ids) {
    std::vector<std::string> missing;
    for (const auto& id : ids) {
        bool installed = false;
        if (_bound) {
            try {
                installed = android::AndroidJavaClass(AndroidClassName).CallStatic<bool>("IsAppInstalled", id);
            } catch (const std::exception& exception) {
                CP3Logger::LogError("CP3PlatformHelperManager", "IsAppInstalled failed: " + std::string(exception.what()));
            }
        }
        if (!installed) missing.push_back(id);
    }
    return missing;
}

// An id given twice is returned once here, while the Android helper repeats it;
// ProcessSpritesFromData puts the result in a set, so both serve it alike.
std::vector<std::string> CP3GenericPlatformHelper::QueryBundleIDsNotOnDevice(const std::vector<std::string>& ids) {
    const auto installed = Base::TBBaseAppGroupManager::Instance().GetInstalledAppsList();
    std::vector<std::string> missing;
    for (const auto& id : ids) {
        if (std::find(installed.begin(), installed.end(), id) != installed.end()) continue;
        if (std::find(missing.begin(), missing.end(), id) == missing.end()) missing.push_back(id);
    }
    return missing;
}

CP3PlatformHelperManager& CP3PlatformHelperManager::Instance() {
    auto& instance = ManagerInstance();
    if (!instance) instance.reset(new CP3PlatformHelperManager());
    return *instance;
}

void CP3PlatformHelperManager::Initialize() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: _helper = std::make_unique<CP3AndroidPlatformHelper>(); break;
        case engine::RuntimePlatform::IPhonePlayer: _helper = std::make_unique<CP3IOSPlatformHelper>(); break;
        default: _helper = std::make_unique<CP3GenericPlatformHelper>(); break;
    }
    _helper->Initialize();
}

std::vector<std::string> CP3PlatformHelperManager::QueryBundleIDsNotOnDevice(const std::vector<std::string>& ids) {
    if (!_helper) Initialize();
    CP3Logger::Log("CP3PlatformHelperManager", GetCollectionString("Bundle IDs on device to check:", ids));
    auto missing = _helper->QueryBundleIDsNotOnDevice(ids);
    CP3Logger::Log("CP3PlatformHelperManager", GetCollectionString("Bundle IDs not installed on device:", missing));
    return missing;
}

std::string CP3PlatformHelperManager::GetCollectionString(std::string_view header, const std::vector<std::string>& items) {
    std::string text(header);
    text += "\n";
    for (size_t i = 0; i < items.size(); ++i) text += std::to_string(i + 1) + ". " + items[i] + "\n";
    return text;
}

CP3DataRequestProcessor::~CP3DataRequestProcessor() { StopAllRequests(); }

void CP3DataRequestProcessor::Initialize() { _activeRequests.clear(); }

void CP3DataRequestProcessor::RequestIcon(const CP3IconData& record) {
    const std::string& id = record.appBundleId;
    // At most one download per bundle id is kept: a new call stops and drops the earlier one.
    // Cache reads are not in this map and can only be cancelled through _generation.
    if (auto running = _activeRequests.find(id); running != _activeRequests.end()) {
        if (running->second) running->second->StopRequest();
        _activeRequests.erase(running);
    }
    if (engine::Utf::IsBlank(record.iconDownloadUrl)) {
        CP3Logger::LogError(ClassName, "URL of " + id + " is empty or NULL, please check the backend configuration!");
        OnRequestComplete.Invoke(record, std::nullopt);
        return;
    }
    const std::string fileName = FileName(record);
    auto* cacher = Base::TBBaseCacher::Instance();
    if (cacher->IsCached(CacheKey, fileName)) {
        CP3Logger::Log(ClassName, "Reading from cache for " + id);
        // The weak pointer tells whether the processor still exists before the callback touches
        // it, and the number tells whether the read is still wanted. A read started at generation
        // 3 finds 4 after StopAllRequests and drops its answer.
        std::weak_ptr<int> generation = _generation;
        const int started = *_generation;
        const bool reading = cacher->ReadFromCache(CacheKey, fileName, [this, generation, started, record](std::optional<std::string> bytes) {
            const auto current = generation.lock();
            if (!current || *current != started) return;  // stopped meanwhile, or gone
            OnRequestComplete.Invoke(record, std::move(bytes));
        });
        // A read that did not start has to be reported here, or the manager's count would never
        // reach zero.
        if (!reading) OnRequestComplete.Invoke(record, std::nullopt);
        return;
    }
    auto request = Base::TBWebRequest::Create(
        std::make_shared<Base::TBWebRequest::GetRequestConfiguration>(record.iconDownloadUrl), [this, record, fileName](Base::TBWebRequest& r) {
            r.OnRequestDone.Add([this, record, fileName](const Base::TBWebRequestResponseData& response) {
                _activeRequests.erase(record.appBundleId);
                const auto body = response.BinaryData();
                if (response.HasError || body.empty()) {
                    CP3Logger::LogError(ClassName, "CPDataManager was not able to download image for " + record.appBundleId + " at: " +
                                                       response.RequestUrl);
                    OnRequestComplete.Invoke(record, std::nullopt);
                    return;
                }
                CP3Logger::Log(ClassName, "Icon for " + record.appBundleId + " has been downloaded");
                std::string bytes(reinterpret_cast<const char*>(body.data()), body.size());
                OnRequestComplete.Invoke(record, bytes);
                // The listeners were given a copy above, so the buffer can be moved into the cache
                // write as the last step.
                Base::TBBaseCacher::Instance()->WriteToCacheInBackground(CacheKey, fileName, std::move(bytes));
            });
        });
    // A request that cannot be made has answered during creation and is not running.
    if (request && request->RequestState() != Base::TBWebRequestState::None) _activeRequests[id] = std::move(request);
}

// The requests are moved to a local map first, because a finishing request erases its own entry
// from _activeRequests and could otherwise invalidate the loop.
void CP3DataRequestProcessor::StopAllRequests() {
    ++*_generation;
    auto requests = std::move(_activeRequests);
    _activeRequests.clear();
    for (auto& [id, request] : requests) {
        if (request) request->StopRequest();
    }
}

void CP3DataManager::SetRemoteSettingLookup(RemoteSettingLookup lookup) { RemoteSettings() = std::move(lookup); }

CP3DataManager::~CP3DataManager() {
    if (_subscribed) TBBaseEventAggregator::GetEvent<OnCP3ReceiveDataEvent>().Unsubscribe(engine::Bind(this, &CP3DataManager::OnBackendDataReceived));
}

// Run it once per object: another call would add the completion handler and the subscription
// again.
void CP3DataManager::Initialize() {
    _processor.Initialize();
    _processor.OnRequestComplete.Add(engine::Bind(this, &CP3DataManager::HandleOnIconRequestComplete));
    _iconDataDictionary.clear();
    _cachedBackendJson = CP3DataPersistence::ReadCPDataFromCache();
    if (!_cachedBackendJson.empty()) ParseInto(_cachedBackendJson);
    // CheckIfCanEnabledCP3ForSession writes this key, so its presence means a launch was recorded
    // before and the remote setting need not be asked.
    _cp3EnabledForSession = engine::PlayerPrefs::HasKey(CP3FirstSessionRecordedKey);
    TBBaseEventAggregator::GetEvent<OnCP3ReceiveDataEvent>().Subscribe(engine::Bind(this, &CP3DataManager::OnBackendDataReceived));
    _subscribed = true;
}

// Parses into a local value and replaces _data only on success, so an unreadable section leaves
// the earlier one in use.
bool CP3DataManager::ParseInto(const std::string& json) {
    CP3Data parsed;
    std::string reason;
    if (!engine::Json::FromJson(json, parsed, &reason)) {
        CP3Logger::LogError(ClassName, "The cross-promotion data does not read: " + engine::Json::ErrorWithoutExcerpt(reason));
        return false;
    }
    _data = std::move(parsed);
    return true;
}

void CP3DataManager::HandleModuleLaunched() {
    if (!_launchedOnce) {
        _launchedOnce = true;
        CheckIfCanEnabledCP3ForSession();
        _canProcessData = true;
    }
    // The loaded pictures are compared with all records, not with the chosen ones: with 5 records
    // and 3 pictures loaded, a later launch processes again; with 5 of 5 it does nothing.
    if (_data && _currentIconProcessesCount == 0 && _iconDataDictionary.size() != _data->iconDatas.size()) {
        CP3Logger::Log(ClassName, "Will try to load/download icons.");
        ProcessCPData();
    }
}

// Settles the first session. A remote value of true enables it, false keeps it disabled and no
// value enables it. The key is saved in each case, so the next Initialize finds it and enables the
// session.
void CP3DataManager::CheckIfCanEnabledCP3ForSession() {
    if (_cp3EnabledForSession) return;
    std::optional<bool> killSwitch;
    if (const auto& lookup = RemoteSettings()) killSwitch = lookup(CP3FirstSessionNotShowKillSwitchKey);
    if (killSwitch) {
        _cp3EnabledForSession = *killSwitch;
        CP3Logger::Log(ClassName, std::string("Engine Remote Setting has CP3FirstSessionNotShowKillSwitchKey set to: ") +
                                      (*killSwitch ? "True" : "False"));
    } else {
        _cp3EnabledForSession = true;
    }
    engine::PlayerPrefs::SetString(CP3FirstSessionRecordedKey, CP3FirstSessionRecordedKey);
    engine::PlayerPrefs::Save();
}

void CP3DataManager::OnBackendDataReceived(std::string json) {
    // With nothing cached every text gets past this test, and an empty one is stopped further
    // down. With a cached section, an empty or identical text is refused.
    const bool accepted = _cachedBackendJson.empty() || (!json.empty() && json != _cachedBackendJson);
    if (!accepted) {
        CP3Logger::Log(ClassName, "Cached data and backend data are the same, will not process backend data.");
        return;
    }
    CP3Logger::Log(ClassName, "Received backend data: " + json);
    if (json.empty()) return;  // nothing to read and nothing worth keeping
    if (!ParseInto(json)) return;
    // Stored only after a successful parse, so a section that does not read never replaces the
    // kept one.
    CP3DataPersistence::WriteCPDataFromBackend(json);
    _cachedBackendJson = json;
    if (!_canProcessData) {
        CP3Logger::Log(ClassName, "Will process backend data when module is launched.");
        return;
    }
    CP3Logger::Log(ClassName, "Will process newly received backend data.");
    ProcessCPData();
}

void CP3DataManager::ProcessCPData() {
    if (_currentIconProcessesCount > 0) {
        _processor.StopAllRequests();
        // Stopped requests do not report, so the count has to be cleared by hand.
        _currentIconProcessesCount = 0;
    }
    _iconDataDictionary.clear();
    if (_data && _data->panelConfigData.numberOfIconsToShow > 0 && !_data->iconDatas.empty()) {
        ProcessSpritesFromData();
    } else {
        TrySendOnDataLoadedEvent();
    }
}

void CP3DataManager::ProcessSpritesFromData() {
    std::vector<std::string> ids;
    for (const auto& record : _data->iconDatas) ids.push_back(record.appBundleId);
    const auto missing = CP3PlatformHelperManager::Instance().QueryBundleIDsNotOnDevice(ids);
    _appIconDataToProcess = CP3DataUtils::GetIconDatasToProcess(_data->iconDatas, _data->panelConfigData.numberOfIconsToShow,
                                                                _data->panelConfigData.randomizeIcons,
                                                                std::set<std::string>(missing.begin(), missing.end()));
    // Counted first: a request may report at once.
    _currentIconProcessesCount = static_cast<int>(_appIconDataToProcess.size());
    // Works on a copy, because the last report can reach OnDataLoaded listeners inside this loop,
    // and a new round started there would replace _appIconDataToProcess.
    const auto records = _appIconDataToProcess;
    for (const auto& record : records) _processor.RequestIcon(record);
}

// Runs once per reported request. A missing or empty picture still lowers the count, but its icon
// is left out. Pictures arrive in any order: when A, B and C are wanted and C, A arrive while B
// fails, the result is A, C.
void CP3DataManager::HandleOnIconRequestComplete(CP3IconData record, std::optional<std::string> bytes) {
    --_currentIconProcessesCount;
    if (bytes && !bytes->empty()) _iconDataDictionary.emplace_back(std::move(record), std::move(*bytes));
    if (_currentIconProcessesCount >= 1) return;
    _currentIconProcessesCount = 0;
    CP3IconMap sorted;
    for (const auto& wanted : _appIconDataToProcess) {
        for (auto& entry : _iconDataDictionary) {
            if (entry.first.appBundleId == wanted.appBundleId) {
                sorted.push_back(std::move(entry));
                break;
            }
        }
    }
    _iconDataDictionary = std::move(sorted);
    TrySendOnDataLoadedEvent();
}

// In a disabled session the pictures are still loaded and cached; only the listeners hear nothing.
void CP3DataManager::TrySendOnDataLoadedEvent() {
    if (!_cp3EnabledForSession) {
        CP3Logger::Log(ClassName, "CP3 is disabled for the current session, won't inform module that all data has been loaded.");
        return;
    }
    OnDataLoaded.Invoke(_iconDataDictionary);
}

}  // namespace TB::CrossPromotion3
