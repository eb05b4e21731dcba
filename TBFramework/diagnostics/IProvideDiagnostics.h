#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TB::Diagnostics {

// One file of a diagnostics report.
struct TBDiagnosticsAttachment {
    std::string name;
    std::vector<uint8_t> bytes;
    std::string contentType;
};

// A source of diagnostics: started when diagnostics mode is on, asked for its attachment when
// a report is made (none: it has nothing to add), disposed afterwards.
class IProvideDiagnostics {
public:
    virtual ~IProvideDiagnostics() = default;
    virtual void StartDiagnose() = 0;
    virtual std::optional<TBDiagnosticsAttachment> ProvideDiagnostics() = 0;
    virtual void Dispose() = 0;
};

}  // namespace TB::Diagnostics
