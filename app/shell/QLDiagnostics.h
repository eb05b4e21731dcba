#pragma once

#include <functional>
#include <string>

#include "TBFramework/diagnostics/IProvideDiagnostics.h"
#include "app/core/QLDateTime.h"

namespace TB::QL {

// Sends a text (the app's cached log) as a user report: asks for confirmation, sends, then shows
// the report number or offers a retry. Each attempt uses a new report uploader. Main thread only.
class QLDiagnostics {
public:
    static constexpr const char* ClassName = "QLDiagnostics";
    static constexpr const char* AttachmentName = "CachedLog.txt";
    static constexpr int CameraDepth = 80;

    // A provider over a given text: the attachment "CachedLog.txt".
    class CacheLogProvider : public Diagnostics::IProvideDiagnostics {
    public:
        explicit CacheLogProvider(std::string data) : _data(std::move(data)) {}
        // The text is given when it is made: nothing to gather first or to release after.
        void StartDiagnose() override {}
        std::optional<Diagnostics::TBDiagnosticsAttachment> ProvideDiagnostics() override;
        void Dispose() override {}

    private:
        std::string _data;
    };

    // `callback` (may be empty) hears once when the flow ends: cancelled, or the outcome closed.
    static void Upload(const std::string& text, std::function<void()> callback);

    // The report's header text, at that local time.
    static std::string ReportSummary(LocalDateTime now);
    // The lines a report's header adds for the copies kept aside of damaged or replaced data files
    // (SaveDataManager::KeptAsideFiles): one per copy with its path and size; empty without any.
    static std::string KeptAsideSummary();
    // "yyyy MMMM dd HH:mm" in the device culture (month names as "一月" … "十二月").
    static std::string FormatReportDate(LocalDateTime time);

private:
    static void Send(std::string text, std::function<void()> callback);
    static void ShowSent(const std::string& reportId, std::function<void()> callback);
    static void ShowFailed(std::string text, std::function<void()> callback);
};

}  // namespace TB::QL
