/*
 * Turns engine log calls into text entries in a bounded queue, shared between the logging threads
 * and the reader under one mutex.
 */
#include "TBFramework/diagnostics/TBDiagnosticsLogCacher.h"

namespace TB::Diagnostics {

TBDiagnosticsLogCacher::TBDiagnosticsLogCacher(int capacity, bool listen) : _capacity(capacity) {
    // The sink passes no stack trace, so these entries end with the line feed.
    if (listen) _sink = engine::Debug::AddSink([this](engine::LogType type, const std::string& message) { HandleLog(type, message); });
}

TBDiagnosticsLogCacher::~TBDiagnosticsLogCacher() {
    if (_sink >= 0) engine::Debug::RemoveSink(_sink);
}

void TBDiagnosticsLogCacher::HandleLog(engine::LogType type, const std::string& message, const std::string& stackTrace) {
    std::string entry = std::string(engine::ToString(type)) + " : " + message + "\n" + stackTrace;
    std::lock_guard lock(_mutex);
    // Only an unbroken run counts: of eight equal entries the first six are stored (counter 0 to
    // 5) and two dropped, while A, B, A, B is stored whole.
    if (entry == _lastLog) {
        if (_pruneCounter >= RepeatsKeptAfterFirst) return;
        ++_pruneCounter;
    } else {
        _pruneCounter = 0;
    }
    _lastLog = entry;
    _logCache.push_back(std::move(entry));
    while (static_cast<int>(_logCache.size()) > _capacity) _logCache.pop_front();
}

bool TBDiagnosticsLogCacher::HasCache() const {
    std::lock_guard lock(_mutex);
    return !_logCache.empty();
}

std::vector<std::string> TBDiagnosticsLogCacher::LogCache() const {
    std::lock_guard lock(_mutex);
    return {_logCache.begin(), _logCache.end()};
}

void TBDiagnosticsLogCacher::ClearLogCache() {
    std::lock_guard lock(_mutex);
    _logCache.clear();
}

}  // namespace TB::Diagnostics
