/*
 * Runs diagnostics mode over one shared state object. TryEnableDiagnoseOnStartup looks for a
 * restart request, sets up the log provider and has StartDiagnose called once the module's texts
 * are loaded. Submit then goes through FinishDiagnose, SendReport and OnReportUploadComplete; from
 * there a retry goes back to SendReport, and the other ways out end in DisableDiagnosticMode.
 * Providers are registered from outside; the mode starts them, asks them for attachments and
 * disposes them. Popups and the upload answer through callbacks, so the state has to hold between
 * the steps.
 */
#include "TBFramework/diagnostics/TBDiagnostics.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/Native/TBBaseNativeSettings.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/diagnostics/DebugLogDiagnosticsProvider.h"
#include "TBFramework/diagnostics/TBDiagnosticService.h"
#include "TBFramework/diagnostics/TBDiagnosticsLocalization.h"
#include "TBFramework/diagnostics/TBDiagnosticsOverlay.h"
#include "TBFramework/diagnostics/TBDiagnosticsProxy.h"
#include "TBFramework/diagnostics/TBDiagnosticsReportUploader.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/io/AtomicFile.h"
#include "engine/ui/GUIUtility.h"

namespace TB::Diagnostics {
namespace {

using Base::GenericPopup::HeaderIcons;
using Base::GenericPopup::TBGenericPopupConfiguration;
using Base::GenericPopup::TBGenericPopupManager;
using L = TBDiagnosticsLocalization;

constexpr const char* Tag = "<color=red>TBDiagnostics</color>";

// What the static methods share. The provider pointers are not owned, except that the first may
// point into debugLogProvider, so the two must be replaced together.
struct DiagnosticsState {
    bool enabled = false;
    std::vector<IProvideDiagnostics*> providers;
    std::unique_ptr<TBDiagnosticService> service;
    std::unique_ptr<DebugLogDiagnosticsProvider> debugLogProvider;
    engine::Ref<TBDiagnosticsOverlay> overlay;
    std::string reportId;
    int64_t currentPopupId = 0;
};

// Built at first use, so no order of static initialisation matters. The registered reset assigns a
// fresh state, which drops the old service and log provider along with the list that pointed to
// it.
DiagnosticsState& State() {
    static DiagnosticsState state;
    static const engine::StaticStateReset reset("TB::Diagnostics::TBDiagnostics", [] { State() = DiagnosticsState{}; });
    return state;
}

void ProxyOnScreen(bool on) {
    auto* proxy = TBDiagnosticsProxy::Instance();
    if (!proxy) return;
    on ? proxy->SetProxyOnScreen() : proxy->SetProxyOffScreen();
}

void DestroyOverlay() {
    auto& state = State();
    if (state.overlay) engine::Destroy(state.overlay->gameObject());
    state.overlay.reset();
}

// debugLogProvider doubles as the sign that this has run, so it is inserted once. It goes to the
// front and so starts first and is asked first for an attachment, ahead of providers registered
// earlier.
void SetUpDiagnosticsProviders() {
    auto& state = State();
    if (state.debugLogProvider) return;
    state.debugLogProvider = std::make_unique<DebugLogDiagnosticsProvider>();
    state.providers.insert(state.providers.begin(), state.debugLogProvider.get());
}

void LoadLanguage(std::function<void()> onComplete) {
    Base::TBBaseLanguageManager::Instance().LoadModuleLanguage(TBDiagnostics::ModuleKey, std::move(onComplete));
}

int64_t ShowPopup(const TBGenericPopupConfiguration& configuration, TBGenericPopupManager::CloseCallback onClose) {
    const int64_t id = TBGenericPopupManager::ShowPopup(configuration, std::move(onClose));
    State().currentPopupId = id;
    return id;
}

}  // namespace

void TBDiagnostics::Initialize() {
    auto& state = State();
    if (!state.service) state.service = std::make_unique<TBDiagnosticService>();
}

bool TBDiagnostics::IsEnabled() { return State().enabled; }

void TBDiagnostics::AddDiagnosticsProvider(IProvideDiagnostics* provider) {
    auto& state = State();
    if (!provider || std::find(state.providers.begin(), state.providers.end(), provider) != state.providers.end()) return;
    state.providers.push_back(provider);
    if (state.enabled) provider->StartDiagnose();
}

void TBDiagnostics::RemoveDiagnosticsProvider(IProvideDiagnostics* provider) {
    auto& state = State();
    // The pointer is used only if it was in the list: an unknown provider is not disposed, and
    // with the mode off the provider is just forgotten.
    if (std::erase(state.providers, provider) > 0 && state.enabled) provider->Dispose();
}

const std::vector<IProvideDiagnostics*>& TBDiagnostics::Providers() { return State().providers; }

std::string TBDiagnostics::GetDiagnosticsFilePath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / MarkerFileName).string();
}

bool TBDiagnostics::IsRestartedInDiagnostics() {
    // With an error code the check does not throw; a failed look at the file counts as no marker
    // and leaves the decision to the native setting.
    std::error_code error;
    if (std::filesystem::exists(GetDiagnosticsFilePath(), error)) return true;
    return Base::TBBaseNativeSettings::GetBoolValue(NativeSettingKey);
}

void TBDiagnostics::WriteDiagnosticsEnabledFile(bool enabled) {
    const std::string path = GetDiagnosticsFilePath();
    if (enabled) {
        std::string why;
        if (!engine::AtomicFile::Write(path, std::string(1, '\0'), &why)) {
            Base::TBLogger::LogError(Tag, "<color=red>The marker file cannot be written: " + why + "</color>");
        }
        return;
    }
    std::error_code error;
    std::filesystem::remove(path, error);
}

void TBDiagnostics::StartDiagnoseAtRestart() {
    WriteDiagnosticsEnabledFile(true);
    Base::TBLogger::Log(Tag, "Diagnostics mode starts with the next start; quitting.");
    engine::Application::Quit();
}

void TBDiagnostics::TryEnableDiagnoseOnStartup() {
    if (IsRestartedInDiagnostics()) {
        // The log provider must be listed before the texts load, since the callback runs
        // StartDiagnose, which starts the providers listed by then.
        SetUpDiagnosticsProviders();
        LoadLanguage([] { StartDiagnose(); });
    } else {
        LoadLanguage({});
    }
}

void TBDiagnostics::StartDiagnose() {
    auto& state = State();
    // A second call would start the providers again and replace the overlay reference while the
    // first bar stayed on screen.
    if (state.enabled) return;
    state.enabled = true;
    for (auto* provider : state.providers) provider->StartDiagnose();
    Base::TBLogger::Enable("TBDiagnostics");
    Base::TBLogger::Log(Tag, "Diagnostics Enabled.");
    state.overlay = TBDiagnosticsOverlay::Create();
}

void TBDiagnostics::FinishDiagnose() {
    ProxyOnScreen(true);
    ShowPopup(TBGenericPopupConfiguration(L::GetSubmitWarningMessage(), L::GetSubmitMessage(), L::GetCancelMessage(), HeaderIcons::Tobrik_Jolly,
                                          "", true, false),
              [](bool send) { SendReport(send); });
}

void TBDiagnostics::SendReport(bool send) {
    // Declining leaves the bar, the providers and the enabled flag as they are, so the parent can
    // go on and submit later.
    if (!send) {
        ProxyOnScreen(false);
        return;
    }
    DestroyOverlay();
    std::vector<TBDiagnosticsAttachment> attachments;
    for (auto* provider : State().providers) {
        // A provider with nothing to add returns an empty optional and is skipped. A retry comes
        // through here again and gathers new attachments.
        if (auto attachment = provider->ProvideDiagnostics()) attachments.push_back(std::move(*attachment));
    }
    if (attachments.empty()) return;
    auto* uploader = TBDiagnosticsReportUploader::Create();
    if (!uploader) {
        OnReportUploadComplete(false, {});
        return;
    }
    uploader->Initialize();
    // The completion can run before this call returns, for instance when no address is set, and
    // the uploader destroys itself then; do not use it afterwards.
    uploader->SendUserReport(GetHeader(), attachments, &OnReportUploadComplete);
}

void TBDiagnostics::OnReportUploadComplete(bool success, const std::string& reportId) {
    State().reportId = reportId;
    if (success) {
        ShowPopup(TBGenericPopupConfiguration(L::GetSubmitSucceedMessage(reportId), L::GetCopyAndCloseMessage(), HeaderIcons::Tobrik_Jolly, "",
                                              true, false),
                  [reportId](bool) {
                      // The one button copies the number for the parent's message to support.
                      engine::GUIUtility::SetSystemCopyBuffer(reportId);
                      ProxyOnScreen(false);
                      DisableDiagnosticMode();
                  });
        return;
    }
    ShowPopup(TBGenericPopupConfiguration(L::GetSubmitFailedMessage(), L::GetRetryMessage(), L::GetCancelMessage(), HeaderIcons::Nubo_Annoyed, "",
                                          true, false),
              [](bool retry) {
                  // The question is not asked again and the proxy stays on screen; SendReport
                  // creates a new uploader, because each one sends a single report.
                  if (retry) {
                      SendReport(true);
                      return;
                  }
                  ProxyOnScreen(false);
                  DisableDiagnosticMode();
              });
}

void TBDiagnostics::DisableDiagnosticMode() {
    auto& state = State();
    // Logging is disabled only if StartDiagnose enabled it, so a call with the mode off does not
    // disturb the logger.
    const bool wasEnabled = state.enabled;
    state.enabled = false;
    if (wasEnabled) Base::TBLogger::Disable("TBDiagnostics");
    DestroyOverlay();
    for (auto* provider : state.providers) provider->Dispose();
    // Both start conditions of IsRestartedInDiagnostics are cleared; one left behind would bring
    // the mode back at the next start.
    WriteDiagnosticsEnabledFile(false);
    Base::TBBaseNativeSettings::SetBoolValue(NativeSettingKey, false);
    TBGenericPopupManager::ClosePopup(state.currentPopupId);
    Base::TBLogger::Log(Tag, "Diagnostics Disabled.");
}

TBDiagnostics::LocalTime TBDiagnostics::LocalNow() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is the local offset from UTC in seconds: 06:07 UTC with an offset of 28800 gives
    // 14:07, held as a local_time without a zone.
    return LocalTime(std::chrono::seconds(t + local.tm_gmtoff));
}

std::string TBDiagnostics::GetHeader() { return GetHeader(LocalNow()); }

std::string TBDiagnostics::FormatHeaderDate(LocalTime time, const std::array<const char*, 12>& monthNames) {
    // Splits the time at midnight: 2024-03-05 14:07:59 gives the day 2024-03-05 and a rest of
    // 14:07:59, floored to 14:07. Months count from 1, the array from 0, so March (3) reads
    // monthNames[2].
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::minutes>(time - day)};
    char text[64];
    std::snprintf(text, sizeof text, "%04d %s %02u %02d:%02d", static_cast<int>(date.year()), monthNames[static_cast<unsigned>(date.month()) - 1],
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()));
    return text;
}

std::string TBDiagnostics::GetHeader(LocalTime now) {
    static constexpr std::array<const char*, 12> Months = {"January", "February", "March",     "April",   "May",      "June",
                                                           "July",    "August",   "September", "October", "November", "December"};
    return "Application: " + engine::Application::productName() + " \n" + "Date: " + FormatHeaderDate(now, Months) + " \n" +
           "Identifier: " + engine::Application::identifier() + " \nVersion: " + engine::Application::version() + " \n";
}

// 14:07 on 5 March 2024 with the random number 531 gives "202403051407531": twelve digits of date
// and time, then three. The upper end given to Range is not included.
std::string TBDiagnostics::MakeReportId(LocalTime now) {
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::minutes>(now - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u%02d%02d%03d", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  engine::Random::Range(100, 999));
    return text;
}

TBDiagnosticsOverlay* TBDiagnostics::Overlay() { return State().overlay.get(); }

const std::string& TBDiagnostics::ReportId() { return State().reportId; }

}  // namespace TB::Diagnostics
