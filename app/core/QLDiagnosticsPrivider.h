#pragma once

#include <string>
#include <string_view>

#include "TBFramework/diagnostics/IProvideDiagnostics.h"

namespace TB::QL {

// Collects every line the app logger prints while it is on, for a diagnostics report (the
// attachment "QLLog"). One process-wide instance. Main thread only.
class QLDiagnosticsPrivider : public Diagnostics::IProvideDiagnostics {
public:
    static QLDiagnosticsPrivider& Provider();

    static void AppendLog(std::string_view line);
    static void ResetLog();

    // The log is collected all along, so there is nothing to start.
    void StartDiagnose() override {}
    std::optional<Diagnostics::TBDiagnosticsAttachment> ProvideDiagnostics() override;
    void Dispose() override { ResetLog(); }

    const std::string& CachedLogs() const { return cachedLogs; }

private:
    QLDiagnosticsPrivider() { cachedLogs.reserve(1000); }

    std::string cachedLogs;
};

}  // namespace TB::QL
