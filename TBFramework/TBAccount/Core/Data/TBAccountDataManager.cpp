/*
 * Turns configuration text delivered by an event into account settings, and announces the outcome
 * through a status event. Initialize subscribes once; OnDataReceived then takes each text through
 * a blank check, parsing and validation, ending in Received or Corrupted. Every rejection also
 * sends an analytics report, built from the stored text and reason, so both must be filled in
 * before SendCorruptionReport runs. TryToReFetchData starts another round.
 */
#include "TBFramework/TBAccount/Core/Data/TBAccountDataManager.h"

#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticEvents.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "engine/text/Utf.h"

namespace TB::Account::Core::Data {
namespace {

using Analytics::TBAccountAnalyticEvents;
using Base::EventAggregator::TBBaseEventAggregator;

void Say(const std::string& text) { TBAccountLogger::Log(TBAccountDataManager::ClassName, text); }

// Puts a backslash before each double quote, so {"a":1} becomes {\"a\":1}.
std::string EscapeQuotes(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (c == '"') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace

const char* ToString(TBAccountDataManager::DataStatusType status) {
    switch (status) {
        case TBAccountDataManager::DataStatusType::Pending: return "Pending";
        case TBAccountDataManager::DataStatusType::Received: return "Received";
        case TBAccountDataManager::DataStatusType::Corrupted: return "Corrupted";
        case TBAccountDataManager::DataStatusType::Failed: return "Failed";
    }
    return "Pending";
}

TBAccountDataManager::TBAccountDataManager() = default;

TBAccountDataManager::~TBAccountDataManager() {
    if (_subscribed)
        TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnAccountReceiveDataEvent>().Unsubscribe(
            engine::Bind(this, &TBAccountDataManager::OnDataReceived));
}

void TBAccountDataManager::Initialize() {
    // A second call changes nothing: data already received stays, and the session record is not
    // rebuilt. Rebuilding it would lose a first-session answer, because its constructor has
    // already stored the flag.
    if (_subscribed) return;
    Say("Initializing");
    _data = TBAccountData{};
    _sessionInfo = std::make_unique<TBAccountDataSessionInfo>();
    TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnAccountReceiveDataEvent>().Subscribe(
        engine::Bind(this, &TBAccountDataManager::OnDataReceived));
    _subscribed = true;
}

void TBAccountDataManager::SetDataStatus(DataStatusType status) {
    // Stored before the event goes out, so listeners that read DataStatus() see the new value.
    _dataStatus = status;
    OnDataStatusChanged.Invoke(status);
}

void TBAccountDataManager::OnDataReceived(const std::string& text) {
    Say("Data received:\n" + text);
    // Kept even when the text is rejected, because the corruption report quotes it.
    _receivedText = text;
    // Whitespace alone counts as empty and gets its own reason. The previous data and flow type
    // stay in place.
    if (engine::Utf::IsBlank(text)) {
        _corruptReason = TBAccountAnalyticEvents::ValueEmptyAccountData;
        Say("Data is corrupted.");
        SetDataStatus(DataStatusType::Corrupted);
        SendCorruptionReport();
        return;
    }
    Say("Processing data.");
    // Parsed into a local record, so text that cannot be read leaves _data and the flow type as
    // they were.
    TBAccountData parsed;
    std::string error;
    if (!engine::Json::FromJson(text, parsed, &error)) {
        // Not JSON at all: nothing is known of the journeys, so the module counts it as corrupted.
        _corruptReason = TBAccountAnalyticEvents::ValueInvalidAccountData;
        SendCorruptionReport();
        TBAccountLogger::LogError(ClassName, "Could not read TBAccountData: " + engine::Json::ErrorWithoutExcerpt(error));
        SetDataStatus(DataStatusType::Corrupted);
        return;
    }
    // Stored before validation on purpose of the flow type: a record with loginType Email but no
    // terms address ends as Corrupted, yet AccountFlowType() still gives Email.
    _data = std::move(parsed);
    _accountFlowType = _data.loginType;
    if (ValidateData(_data)) {
        // A login type of None is valid and only logged; the status still becomes Received.
        if (!_data.HasLoginType()) Say("LoginType is set to None in TBAccountData.");
        SetDataStatus(DataStatusType::Received);
        return;
    }
    _corruptReason = TBAccountAnalyticEvents::ValueInvalidAccountData;
    SendCorruptionReport();
    Say("Could not validate TBAccountData.");
    SetDataStatus(DataStatusType::Corrupted);
}

// Goes through all the checks without stopping at the first failure, so one pass logs every
// problem. Empty button texts are logged but leave the result true.
bool TBAccountDataManager::ValidateData(const TBAccountData& data) {
    Say("Validate CMS Data");
    bool valid = true;
    if (engine::Utf::IsBlank(data.urlTermsOfService)) {
        TBAccountLogger::LogError(ClassName, "Error! Data has missing Terms Of Service url.");
        valid = false;
    }
    if (data.uiConfig.emailOverseaButtonEnabled && engine::Utf::IsBlank(data.uiConfig.emailOverseaButtonText))
        Say("Email Oversea Button Text is set EMPTY in CMS (Oversea Button text in Email UI will be EMPTY)");
    if (data.uiConfig.mobileNumberOverseaButtonEnabled && engine::Utf::IsBlank(data.uiConfig.mobileNumberOverseaButtonText))
        Say("Mobile Number Oversea Button Text is set EMPTY in CMS(Oversea Button text in Mobile Number UI will be EMPTY).");
    return valid;
}

void TBAccountDataManager::SendCorruptionReport() {
    // An empty reason means no corruption has been recorded, so nothing is sent.
    if (_corruptReason.empty()) return;
    const TB::Analytics::TBAnalyticsParameters parameters = {
        {TBAccountAnalyticEvents::ParameterErrorMessage, "Corrupted account data."},
        {TBAccountAnalyticEvents::ParameterCorruptReasonMessage, _corruptReason},
        {TBAccountAnalyticEvents::ValueCorruptAccountData, EscapeQuotes(_receivedText)}};
    // The same event and parameters go to both analytics services.
    TB::Analytics::TBAnalytics::Instance().EngineAnalytics().LogEvent(TBAccountAnalyticEvents::EventTBBackendError, parameters);
    TB::Analytics::TBAnalytics::Instance().SensorsData().LogEvent(TBAccountAnalyticEvents::EventTBBackendError, parameters);
}

void TBAccountDataManager::TryToReFetchData() {
    // Pending must come before the publish: if new data arrived during that call, setting it
    // afterwards would overwrite Received or Corrupted. The old data stays readable until a new
    // text is parsed.
    SetDataStatus(DataStatusType::Pending);
    TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnDataReFetchRequestedEvent>().Publish();
}

}  // namespace TB::Account::Core::Data
