#pragma once

#include <vector>

#include "TBFramework/diagnostics/IProvideDiagnostics.h"

namespace TB::Diagnostics {

// The framework's diagnostics mode: whether it is on, and the providers that feed a report.
// The marker file, native setting and report upload come with the diagnostics module itself.
// Main thread only.
class TBDiagnostics {
public:
    // Creates the service once.
    static void Initialize();
    static bool IsEnabled();
    // Set once at start from the marker file or the native setting.
    static void SetEnabled(bool enabled);
    // Registers a provider (not owned; it must outlive the service or be removed); when
    // diagnostics mode is already on its diagnosis starts at once.
    static void AddDiagnosticsProvider(IProvideDiagnostics* provider);
    static void RemoveDiagnosticsProvider(IProvideDiagnostics* provider);
    static const std::vector<IProvideDiagnostics*>& Providers();
};

}  // namespace TB::Diagnostics
