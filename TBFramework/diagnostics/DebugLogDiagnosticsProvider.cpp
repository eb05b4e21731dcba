/*
 * Gathers log lines from StartDiagnose() until Dispose() and turns them into one scrubbed text
 * attachment. ProvideDiagnostics() rebuilds the text on request and answers none when no cacher
 * was started.
 */
#include "TBFramework/diagnostics/DebugLogDiagnosticsProvider.h"

#include "TBFramework/diagnostics/TBDiagnostics.h"
#include "TBFramework/diagnostics/TBDiagnosticsLogCacher.h"
#include "TBFramework/diagnostics/TBDiagnosticsPrivacyFilter.h"

namespace TB::Diagnostics {

DebugLogDiagnosticsProvider::DebugLogDiagnosticsProvider() = default;
// Defined here because the header only forward-declares the cacher, and std::unique_ptr needs the
// complete type to delete it.
DebugLogDiagnosticsProvider::~DebugLogDiagnosticsProvider() = default;

void DebugLogDiagnosticsProvider::StartDiagnose() { logCacher = std::make_unique<TBDiagnosticsLogCacher>(); }

void DebugLogDiagnosticsProvider::WriteLogCacheToFile() {
    if (!logCacher) return;
    // The account's user record (phone, e-mail, the children's names) stays out of the report.
    std::string text = TBDiagnostics::GetHeader() + "\n\n";
    for (const auto& entry : logCacher->LogCache()) text += entry + "\n";
    logCacher->ClearLogCache();
    // Header and entries are filtered together, and the result replaces any earlier text.
    logFile = TBDiagnosticsPrivacyFilter::Scrub(text);
}

std::optional<TBDiagnosticsAttachment> DebugLogDiagnosticsProvider::ProvideDiagnostics() {
    WriteLogCacheToFile();
    if (!logFile) return std::nullopt;
    return TBDiagnosticsAttachment{AttachmentName, std::vector<uint8_t>(logFile->begin(), logFile->end()), "text/plain"};
}

void DebugLogDiagnosticsProvider::Dispose() {
    logCacher.reset();
    logFile.reset();
}

}  // namespace TB::Diagnostics
