/*
 * Turns the JSON of an update event into stored alert data and carries an alert from its arrival
 * to the user's answer. Initialize subscribes to the data event and makes the instance current;
 * parsed data replaces _data, and a valid core alert waits as pending until ShowAlert hands it to
 * the platform's alerter. The answer returns through the message handler set in the constructor to
 * TBUpdaterAlertController, which logs the tap, opens the store behind the parents lock and quits
 * the app when the update is required. OnDestroy undoes the subscription.
 */
#include "TBFramework/TBUpdater/TBUpdater.h"

#include <charconv>

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::Updater {
namespace {

using namespace Base::EventAggregator;
using Base::TBLogger;

// Returns the slot by reference so that Initialize and OnDestroy can assign it; the registered
// reset nulls it when the engine resets static state.
TBUpdater*& Current() {
    static TBUpdater* current = nullptr;
    static const engine::StaticStateReset reset("TB::Updater::TBUpdater", [] { current = nullptr; });
    return current;
}

// Empty text counts as blank too, since the search then finds nothing.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

void Warn(std::string_view text) { TBLogger::LogWarning(TBUpdater::TBUpdaterLogTag, text); }
void Log(std::string_view text) { TBLogger::Log(TBUpdater::TBUpdaterLogTag, text); }

void LogTap(const char* button) {
    const Analytics::FlurryManager::TextParameters parameters = {{TBUpdaterConstants::EventTapButtonParam, button}};
    Analytics::TBAnalytics::Instance().Flurry().LogEvent(TBUpdaterConstants::EventTap, &parameters);
}

void QuitRule(const AlertData& alert) {
    if (!alert.isRequired) {
        Log("Update is not mandatory.");
        return;
    }
    Log("Update is mandatory. Quitting.");
    engine::Application::Quit();
}

}  // namespace

TBUpdater::TBUpdater() {
    // The name must match the message the native alert sends, or its answer does not reach
    // OnAlertClosed.
    RegisterMessageHandler("OnAlertClosed", [this](const std::string& value) { OnAlertClosed(value); });
}

TBUpdater* TBUpdater::Instance() { return Current(); }

std::unique_ptr<ITBUpdaterAlerter> TBUpdaterAlertController::CreateAlerter() {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) return std::make_unique<TBUpdaterAndroidAlerter>();
    return nullptr;
}

// Records just whether the class exists; ShowAlert looks it up again for the call, and without a
// prior Initialize it warns and shows nothing.
void TBUpdaterAndroidAlerter::Initialize() { _bound = android::AndroidJavaClass::Find(ClassName).has_value(); }

void TBUpdaterAndroidAlerter::ShowAlert(const AlertData& alert) {
    const auto alertClass = _bound ? android::AndroidJavaClass::Find(ClassName) : std::nullopt;
    if (!alertClass) {
        Warn("The native alert is not available.");
        return;
    }
    try {
        if (alert.hasTwoButtons) {
            alertClass->CallStatic("_TBUpdaterShowAlertTwoButtons", alert.title, alert.message, alert.buttonOkay, alert.buttonCancel);
        } else {
            alertClass->CallStatic("_TBUpdaterShowAlertOneButton", alert.title, alert.message, alert.buttonOkay);
        }
    } catch (const std::exception& exception) {
        Warn(std::string("The native alert failed: ") + exception.what());
    }
}

void TBUpdater::Initialize() {
    // A second instance is refused before it subscribes, so one data event is not handled twice.
    if (Current()) {
        Warn("Already initialized. Cannot initialize twice.");
        return;
    }
    if (auto* root = Base::TBBase::Current()) root->RuntimeCoreData().updaterInformationData.apiVersion = ApiVersion;
    TBBaseEventAggregator::GetEvent<OnUpdaterReceiveDataEvent>().Subscribe(engine::Bind(this, &TBUpdater::HandleOnReceiveData));
    Current() = this;
    _alerter = TBUpdaterAlertController::CreateAlerter();
    if (_alerter) _alerter->Initialize();
    Log("Well initialized!");
}

void TBUpdater::OnDestroy() {
    TBBaseEventAggregator::GetEvent<OnUpdaterReceiveDataEvent>().Unsubscribe(engine::Bind(this, &TBUpdater::HandleOnReceiveData));
    // A refused second instance also ends here, and the check keeps it from clearing the first
    // one's slot.
    if (Current() == this) Current() = nullptr;
}

bool TBUpdater::TryParse(std::string_view json, TBUpdaterData& out) {
    if (IsBlank(json)) return false;
    // Parsing into a local keeps `out` untouched when the text cannot be read.
    TBUpdaterData parsed;
    if (!engine::Json::FromJson(json, parsed)) return false;
    out = std::move(parsed);
    return true;
}

bool TBUpdater::Validate(const AlertData* alert) {
    if (!alert) {
        Warn("App Store URL is missing.");
        Log("Validation complete.");
        return false;
    }
    if (IsBlank(alert->title)) Warn("Title is not set.");
    if (IsBlank(alert->message)) Warn("Message text is not set.");
    if (IsBlank(alert->buttonOkay)) Warn("Okay button text is not set.");
    if (IsBlank(alert->buttonCancel)) Warn("Cancel button text is not set.");
    const bool valid = !IsBlank(alert->appStoreUrl);
    if (!valid) Warn("App Store URL is missing.");
    Log("Validation complete.");
    return valid;
}

void TBUpdater::HandleOnReceiveData(std::string json) {
    TBUpdaterData parsed;
    if (!TryParse(json, parsed)) {
        Warn("Data is corrupted.");
        return;
    }
    Log("Processing data.");
    _data = std::move(parsed);
    if (auto* root = Base::TBBase::Current()) root->RuntimeCoreData().updaterInformationData.cmsDataVersion = _data.cmsDataVersion;
    Log("Validating core data.");
    // The two alerts are judged independently: a missing core alert still lets the
    // game-customisable one be announced.
    if (Validate(_data.core.get())) {
        // Set before the event, so a listener may call ShowAlert straight away.
        _isAlertPending = true;
        OnAlertPending.Invoke();
    }
    Log("Validating game customisable data.");
    if (Validate(_data.gameCustomisable.get())) {
        _hasGameCustomisableAlert = true;
        OnGameCustomisableAlertReceived.Invoke();
    }
}

std::optional<AlertData> TBUpdater::GameCustomisableAlert() const {
    if (!_data.gameCustomisable) return std::nullopt;
    return _data.gameCustomisable->Copy();
}

void TBUpdater::ShowAlert() {
    if (!_isAlertPending) {
        Warn("There is no alert pending.");
        return;
    }
    // Cleared first, so one pending alert is shown once; a further call warns until new valid core
    // data arrives.
    _isAlertPending = false;
    Log("Showing an alert.");
    Analytics::TBAnalytics::Instance().Flurry().LogEvent(TBUpdaterConstants::EventSeen);
    if (_alerter && _data.core) _alerter->ShowAlert(*_data.core);
}

void TBUpdater::OnAlertClosed(const std::string& value) {
    Log("Native alert closed with value: " + value);
    if (_data.core) TBUpdaterAlertController::OnAlertClosed(value, *_data.core);
}

void TBUpdaterAlertController::OnAlertClosed(const std::string& value, const AlertData& alert) {
    int number = 0;
    const auto* end = value.data() + value.size();
    // The whole text must be a number, otherwise the answer falls back to 0, which is Okay: "1"
    // gives 1, Cancel, while "1x", " 1" and empty text give 0. A number such as 2 matches neither
    // button and does nothing.
    if (std::from_chars(value.data(), end, number).ptr != end) number = 0;
    if (number == static_cast<int>(AlertButton::Cancel)) {
        Log("Cancel button tapped.");
        LogTap("Cancel");
        QuitRule(alert);
    } else if (number == static_cast<int>(AlertButton::Okay)) {
        Log("Okay button tapped.");
        LogTap("Okay");
        if (IsBlank(alert.appStoreUrl)) {
            Warn("App Store url is empty. Skipping.");
            return;
        }
        // The callback keeps its own copy, because `alert` may refer to _data.core, which newly
        // received data replaces.
        const AlertData copy = alert;
        Base::TBParentsLockManager::Show(
            [copy](bool passed) {
                if (passed) engine::Application::OpenURL(copy.appStoreUrl);
                // Runs whether or not the lock was passed: a required update quits after a failed
                // lock too, just without opening the store.
                QuitRule(copy);
            },
            "");
    }
}

}  // namespace TB::Updater
