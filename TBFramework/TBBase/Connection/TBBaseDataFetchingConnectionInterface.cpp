/*
 * Translates backend fetch events from the global event aggregator into the events of one
 * connection interface. A successful fetch reports readiness, while a failed one leads either to a
 * popup request or to a counted background re-fetch, both of which end in publishing a re-fetch
 * request or in giving up. Giving up and receiving all data both detach the fetch handlers, so a
 * later fetch no longer drives this object. The fetch itself is run elsewhere; this code only
 * reacts and asks.
 */
#include "TBFramework/TBBase/Connection/TBBaseDataFetchingConnectionInterface.h"

#include "TBFramework/TBBase/Connection/TBBaseConnectionAnalyticsLogger.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionErrors.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionLocalizedMessages.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionLogger.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "engine/core/Application.h"

namespace TB::Base {

using namespace EventAggregator;

// The subscriptions hold a binding to this object, so each one made here needs its counterpart in
// UnsubscribeFromFetchEvents or in the destructor.
TBBaseDataFetchingConnectionInterface::TBBaseDataFetchingConnectionInterface(bool showScreenEnabled)
    : _showScreenEnabled(showScreenEnabled) {
    using Self = TBBaseDataFetchingConnectionInterface;
    TBBaseEventAggregator::GetEvent<OnDataFetchStartedEvent>().Subscribe(engine::Bind(this, &Self::HandleOnDataFetchStarted));
    TBBaseEventAggregator::GetEvent<OnDataFetchFailureEvent>().Subscribe(engine::Bind(this, &Self::HandleOnDataFetchFailure));
    TBBaseEventAggregator::GetEvent<OnDataFetchedEvent>().Subscribe(engine::Bind(this, &Self::HandleOnDataFetched));
    TBBaseEventAggregator::GetEvent<OnAllDataReceivedEvent>().Subscribe(engine::Bind(this, &Self::HandleOnAllDataReceived));
    TBBaseEventAggregator::GetEvent<OnDataFetchNotAllowedEvent>().Subscribe(
        engine::Bind(this, &Self::HandleOnDataFetchNotAllowed));
}

TBBaseDataFetchingConnectionInterface::~TBBaseDataFetchingConnectionInterface() {
    UnsubscribeFromFetchEvents();
    TBBaseEventAggregator::GetEvent<OnAllDataReceivedEvent>().Unsubscribe(
        engine::Bind(this, &TBBaseDataFetchingConnectionInterface::HandleOnAllDataReceived));
}

// Can run several times for one object, for instance on giving up and again in the destructor, so
// it also unsubscribes handlers that are already gone. OnAllDataReceivedEvent is left out on
// purpose of the list: it stays subscribed until destruction and is still passed on after a
// give-up.
void TBBaseDataFetchingConnectionInterface::UnsubscribeFromFetchEvents() {
    using Self = TBBaseDataFetchingConnectionInterface;
    TBBaseEventAggregator::GetEvent<OnDataFetchStartedEvent>().Unsubscribe(engine::Bind(this, &Self::HandleOnDataFetchStarted));
    TBBaseEventAggregator::GetEvent<OnDataFetchFailureEvent>().Unsubscribe(engine::Bind(this, &Self::HandleOnDataFetchFailure));
    TBBaseEventAggregator::GetEvent<OnDataFetchedEvent>().Unsubscribe(engine::Bind(this, &Self::HandleOnDataFetched));
    TBBaseEventAggregator::GetEvent<OnDataFetchNotAllowedEvent>().Unsubscribe(
        engine::Bind(this, &Self::HandleOnDataFetchNotAllowed));
}

void TBBaseDataFetchingConnectionInterface::HandleOnDataFetchStarted() {
    if (_isDataFetchingBeingTracked) return;  // re-fetches are part of the same attempt
    // Not set back anywhere in this class, so OnDataFetchingStarted is raised at most once per
    // object.
    _isDataFetchingBeingTracked = true;
    OnDataFetchingStarted.Invoke();
}

void TBBaseDataFetchingConnectionInterface::HandleOnDataFetched() { _onReadyToGoOnline.Invoke(this); }

void TBBaseDataFetchingConnectionInterface::HandleOnAllDataReceived() {
    // Set before the event is raised, so a listener that asks ReceivedData() already gets true.
    _receivedData = true;
    UnsubscribeFromFetchEvents();
    OnAllDataReceived.Invoke();
}

// Gives up at once, even with the connection screen on: no popup is requested and no retry is
// counted.
void TBBaseDataFetchingConnectionInterface::HandleOnDataFetchNotAllowed() {
    SendOnFailedToConnectOnlineEvent(TBBaseConnectionErrors::DataFetchNotAllowed);
}

// Each failure is logged to analytics first, so retried ones count too; code -1 is sent as
// "TBBackend_-1". With the screen on, the user decides about every retry and _dataFetchingAttempts
// stays untouched.
void TBBaseDataFetchingConnectionInterface::HandleOnDataFetchFailure(int code) {
    TBBaseConnectionAnalyticsLogger::LogConnectToTBBackendErrorEvent("TBBackend_" + std::to_string(code));
    if (_showScreenEnabled) {
        RequestTryAgainPopup(code);
        return;
    }
    // With the limit of 6, failures one to six each ask for a re-fetch and raise the count from 0
    // to 6; the seventh finds 6 >= 6 and goes offline. A successful fetch does not reset the
    // count.
    if (_dataFetchingAttempts >= MaxDataFetchingAttempts) {
        TBBaseConnectionLogger::Log(ClassName, "Data fetching retry limit reached, no more retrying, going offline.");
        SendOnFailedToConnectOnlineEvent(TBBaseConnectionErrors::ConnectToTBBackendFailed);
        return;
    }
    // Raised before the re-fetch is published, so a failure that arrives while Publish is still
    // running already sees the new count and the limit holds.
    ++_dataFetchingAttempts;
    TBBaseConnectionLogger::Log(
        ClassName, "Data fetching failed, will retry in background. Retry Count: " + std::to_string(_dataFetchingAttempts));
    TBBaseEventAggregator::GetEvent<OnDataReFetchRequestedEvent>().Publish();
}

void TBBaseDataFetchingConnectionInterface::RequestTryAgainPopup(int code) {
    TryAgainConnectionPopupConfig config;
    // True for the second and every later popup on iOS, as the count is 0 while the first one is
    // being prepared. Other platforms keep the plain message however often it is shown.
    const bool secondOnIos = _tryAgainPopupShowCount >= 1 && engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    config.Message = secondOnIos ? TBBaseConnectionLocalizedMessages::ConnectToTBBackendFailedPopupOpenSettingsMessage()
                                 : TBBaseConnectionLocalizedMessages::ConnectToTBBackendFailedPopupMessage();
    config.Watermark = std::string(TBBaseConnectionErrors::DataFetchingErrorPrefix) + std::to_string(code);
    config.PopupReason = TBBaseConnectionErrors::ConnectToTBBackendFailed;
    // Both callbacks capture this object, so whoever keeps the config may call them only while the
    // object lives. Declining is logged as a choice of offline mode and ends with the
    // canceled-by-user reason, which listeners can tell from the failed reason used at the retry
    // limit.
    config.TryAgainCallback = [this](bool tryAgain) {
        if (tryAgain) {
            TBBaseEventAggregator::GetEvent<OnDataReFetchRequestedEvent>().Publish();
            return;
        }
        TBBaseConnectionAnalyticsLogger::LogOfflineModeSelectedEvent(TBBaseConnectionErrors::ConnectToTBBackendCanceledByUser);
        SendOnFailedToConnectOnlineEvent(TBBaseConnectionErrors::ConnectToTBBackendCanceledByUser);
    };
    // Counted when the popup is reported as shown, not when it is requested, so a request that
    // never reaches the screen does not change the next message.
    config.PopupShownCallback = [this] {
        ++_tryAgainPopupShowCount;
        TBBaseConnectionAnalyticsLogger::LogConnectToTBBackendFailedPopupEvent();
    };
    config.CancelButtonText = TBBaseConnectionLocalizedMessages::PlayOffline();
    _onTryAgainPopupRequested.Invoke(this, config);
}

// The common exit of all give-up paths. Handlers are detached before the event is raised, so fetch
// events published by a listener in response no longer come back here.
void TBBaseDataFetchingConnectionInterface::SendOnFailedToConnectOnlineEvent(const std::string& reason) {
    UnsubscribeFromFetchEvents();
    _onFailedToConnectOnline.Invoke(this, reason);
}

}  // namespace TB::Base
