#pragma once

#include <memory>
#include <optional>
#include <string>

#include "TBFramework/diagnostics/IProvideDiagnostics.h"

namespace TB::Diagnostics {

class TBDiagnosticsLogCacher;

// The built-in diagnostics provider: caches the engine log while diagnostics mode runs and
// hands it over as "logs.txt" (the report header, then every cached entry), emptying the cache,
// so a retry sends only what came since. E-mail addresses and mobile numbers are taken out,
// and no account or child data is added. Main thread only (the cacher guards its own lines).
class DebugLogDiagnosticsProvider : public IProvideDiagnostics {
public:
    static constexpr const char* AttachmentName = "logs.txt";

    DebugLogDiagnosticsProvider();
    ~DebugLogDiagnosticsProvider() override;

    void StartDiagnose() override;
    std::optional<TBDiagnosticsAttachment> ProvideDiagnostics() override;
    void Dispose() override;

    TBDiagnosticsLogCacher* LogCacher() const { return logCacher.get(); }
    // Builds logFile from the cache and empties the cache; nothing without a cacher.
    void WriteLogCacheToFile();

private:
    std::unique_ptr<TBDiagnosticsLogCacher> logCacher;
    std::optional<std::string> logFile;
};

}  // namespace TB::Diagnostics
