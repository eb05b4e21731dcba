#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "TBFramework/diagnostics/IProvideDiagnostics.h"

namespace TB::Diagnostics {

class TBDiagnosticsOverlay;

// The framework's diagnostics mode. A parent switches it on from the "TBDiagnostics" entry of the
// parents' center after three consent popups: the marker file "diagnose.tb" is written in the
// app's data folder and the app quits. At the next start (marker file, or the native setting
// "TBDiagnosticsEnabledStartup") the mode runs: framework logging on, the engine log cached, a
// header bar with Submit and Cancel on top of every screen. Submit asks, then uploads a report
// (the header as summary, each provider's attachment) with a progress bar and shows its id;
// after a success, or when the parent gives up, the mode ends and the marker goes. Main thread only.
class TBDiagnostics {
public:
    static constexpr const char* ModuleKey = "TBDiagnostics";
    static constexpr const char* NativeSettingKey = "TBDiagnosticsEnabledStartup";
    static constexpr const char* MarkerFileName = "diagnose.tb";

    using LocalTime = std::chrono::local_time<std::chrono::seconds>;

    // Creates the parents' center service once.
    static void Initialize();
    static bool IsEnabled();
    // Registers a provider (not owned; it must outlive the mode or be removed); while the mode
    // runs its diagnosis starts at once, and a provider removed while it runs is disposed.
    static void AddDiagnosticsProvider(IProvideDiagnostics* provider);
    static void RemoveDiagnosticsProvider(IProvideDiagnostics* provider);
    static const std::vector<IProvideDiagnostics*>& Providers();

    // The run-at-load check: starts the mode (once the module's texts are read) when the
    // marker file exists or the native setting says so.
    static void TryEnableDiagnoseOnStartup();
    static bool IsRestartedInDiagnostics();
    // Always inside the app's data folder, so the marker is found whatever the working folder.
    static std::string GetDiagnosticsFilePath();
    // True writes the marker (a single zero byte); false deletes it.
    static void WriteDiagnosticsEnabledFile(bool enabled);
    // The consent's last step: the marker, then the app quits.
    static void StartDiagnoseAtRestart();

    static void StartDiagnose();
    // Submit on the header bar (when no popup or gate is up): asks, then SendReport.
    static void FinishDiagnose();
    static void SendReport(bool send);
    // Cancel on the header bar, and the end after a report: mode off, marker gone.
    static void DisableDiagnosticMode();

    // The report's header: application, local date ("2024 March 05 14:07"), identifier, version.
    static std::string GetHeader();
    static std::string GetHeader(LocalTime now);
    // "yyyy MMMM dd HH:mm" with the given month names.
    static std::string FormatHeaderDate(LocalTime time, const std::array<const char*, 12>& monthNames);
    // "yyyyMMddHHmm" and a number from 100 to 998: 15 characters.
    static std::string MakeReportId(LocalTime now);
    static LocalTime LocalNow();

    static TBDiagnosticsOverlay* Overlay();
    // The id of the last completed upload.
    static const std::string& ReportId();

private:
    static void OnReportUploadComplete(bool success, const std::string& reportId);
};

}  // namespace TB::Diagnostics
