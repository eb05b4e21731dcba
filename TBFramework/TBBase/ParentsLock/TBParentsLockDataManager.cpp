/*
 * Keeps the lock's backend section and decides from it, the country and the kill switch which
 * panel a request gets. The section arrives as text on the event bus after Initialize has
 * subscribed; a readable one replaces Data and is announced through the status event. Until then
 * Data is empty, so easy mode is off everywhere and China gets the arithmetic panel. Country and
 * kill switch are read from the runtime data at each request, not stored.
 */
#include "TBFramework/TBBase/ParentsLock/TBParentsLockDataManager.h"

#include <algorithm>
#include <cctype>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockLogger.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"

namespace TB::Base {
namespace {
using EventAggregator::OnParentsLockDataEvent;
using EventAggregator::TBBaseEventAggregator;
}  // namespace

const char* ToString(TBParentsLockDataStatus status) {
    switch (status) {
        case TBParentsLockDataStatus::Pending: return "Pending";
        case TBParentsLockDataStatus::Received: return "Received";
        case TBParentsLockDataStatus::Corrupted: return "Corrupted";
        case TBParentsLockDataStatus::Failed: return "Failed";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "Pending";
}

TBParentsLockDataManager::~TBParentsLockDataManager() {
    // Without this the bus would keep a binding to a destroyed manager. A manager that was never
    // initialized has nothing to remove.
    if (_subscribed) {
        TBBaseEventAggregator::GetEvent<OnParentsLockDataEvent>().Unsubscribe(
            engine::Bind(this, &TBParentsLockDataManager::OnDataReceived));
    }
}

void TBParentsLockDataManager::Initialize() {
    TBParentsLockLogger::Log(CLASS_NAME, "Initializing");
    Data = TBParentsLockData{};
    TBBaseEventAggregator::GetEvent<OnParentsLockDataEvent>().Subscribe(engine::Bind(this, &TBParentsLockDataManager::OnDataReceived));
    _subscribed = true;
}

void TBParentsLockDataManager::SetStatus(TBParentsLockDataStatus status) {
    // Stored before the event, so a listener that reads dataStatus() sees the new value. The event
    // is raised even when the status is unchanged.
    _dataStatus = status;
    OnDataStatusChanged.Invoke(status);
}

void TBParentsLockDataManager::OnDataReceived(std::string text) {
    TBParentsLockLogger::Log(CLASS_NAME, "Data received:\n" + text);
    // Also true for an empty text, which is therefore Corrupted too; earlier Data is kept. The
    // unsigned char parameter matters because isspace is undefined for negative values.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); })) {
        TBParentsLockLogger::Log(CLASS_NAME, "No data was found from the backend.");
        SetStatus(TBParentsLockDataStatus::Corrupted);
        return;
    }
    TBParentsLockLogger::Log(CLASS_NAME, "Processing data.");
    // Parsing fills a local record, so a failure halfway can't leave Data partly overwritten.
    TBParentsLockData parsed;
    std::string error;
    if (!engine::Json::FromJson(text, parsed, &error)) {
        // Not JSON: the earlier data and status stay.
        TBParentsLockLogger::LogError(CLASS_NAME, "The backend data could not be read: " + engine::Json::ErrorWithoutExcerpt(error));
        return;
    }
    // Data is replaced before the status event, so listeners already find the new configuration.
    Data = std::move(parsed);
    SetStatus(TBParentsLockDataStatus::Received);
}

TBBaseCountryCode TBParentsLockDataManager::CountryCode() const {
    return TBBase::RuntimeCoreDataIfAny().gameInformationData.countryCode;
}

bool TBParentsLockDataManager::IsKilled() const {
    return TBBase::RuntimeCoreDataIfAny().baseInformationData.killParentsLock;
}

bool TBParentsLockDataManager::IsEasyModeEnabled(const std::string& accessPoint) const {
    if (accessPoint.empty()) return false;
    for (const auto& config : Data.accessPointConfigs) {
        // With two entries for one access point, the first false and the second true, the answer
        // is false.
        if (config.accessPoint == accessPoint) return config.easyModeEnabled;  // the first match decides
    }
    return false;
}

TBParentsLockDataManager::ShowData TBParentsLockDataManager::GenerateShowData(const std::string& accessPoint,
                                                                              bool forceShow) const {
    ShowData data;
    data.AccessPoint = accessPoint;
    const bool easy = IsEasyModeEnabled(accessPoint);
    // A forced request skips the kill switch and leaves IsKilled false, so the controller shows a
    // real panel.
    if (!forceShow && IsKilled()) {
        data.IsKilled = true;
        data.ParentLockType = IsKilledParentLockType;
        return data;
    }
    // Easy mode matters only in this branch; elsewhere the flag is ignored. ShowConfig stays empty
    // here, so a title or muted sound has to be added by the caller.
    if (CountryCode() == TBBaseCountryCode::CN) {
        data.ParentLockType = easy ? ChinaParentsLockEasyName : ChinaParentsLockHardName;
    } else {
        data.ParentLockType = GlobalParentsLockName;
    }
    return data;
}

}  // namespace TB::Base
