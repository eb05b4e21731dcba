/*
 * Gathers log lines in one instance, made on first use, and hands them out as a plain-text
 * attachment.
 */
#include "app/core/QLDiagnosticsPrivider.h"

#include <memory>

#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

QLDiagnosticsPrivider& QLDiagnosticsPrivider::Provider() {
    static std::unique_ptr<QLDiagnosticsPrivider> provider;
    // The next call after a reset makes a new, empty instance, so a reference must not be kept
    // across one.
    static const engine::StaticStateReset reset("TB::QL::QLDiagnosticsPrivider", [] { provider.reset(); });
    if (!provider) provider.reset(new QLDiagnosticsPrivider());
    return *provider;
}

void QLDiagnosticsPrivider::AppendLog(std::string_view line) { Provider().cachedLogs.append(line).append("\n"); }

void QLDiagnosticsPrivider::ResetLog() { Provider().cachedLogs.clear(); }

std::optional<Diagnostics::TBDiagnosticsAttachment> QLDiagnosticsPrivider::ProvideDiagnostics() {
    engine::Debug::Log("QLDiagnostics: provide diagnostics.");
    // Copies the text and leaves it in place, so a later report repeats these lines until
    // ResetLog.
    return Diagnostics::TBDiagnosticsAttachment{"QLLog", std::vector<uint8_t>(cachedLogs.begin(), cachedLogs.end()), "text/plain"};
}

}  // namespace TB::QL
