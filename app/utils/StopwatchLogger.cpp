#include "app/utils/StopwatchLogger.h"

#include <chrono>
#include <map>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/core/RunModes.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"

namespace Utils {
namespace {

class Watch {
public:
    void Restart() {
        _elapsed = {};
        _started = Clock::now();
        _running = true;
    }
    void Stop() {
        if (_running) _elapsed += Clock::now() - _started;
        _running = false;
    }
    long long ElapsedMilliseconds() const {
        const auto total = _running ? _elapsed + (Clock::now() - _started) : _elapsed;
        return std::chrono::duration_cast<std::chrono::milliseconds>(total).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration _elapsed{};
    Clock::time_point _started{};
    bool _running = false;
};

std::map<std::string, Watch>& Watches() {
    static std::map<std::string, Watch> watches;
    static const engine::StaticStateReset reset("Utils::StopwatchLogger", [] { watches.clear(); });
    return watches;
}

}  // namespace

bool StopwatchLogger::EnableLog() {
    if (TB::QL::RunModes::EditorDirectRunMode) return false;
    return TB::Base::TBBaseTestMode::Instance()->IsEnabled();
}

bool StopwatchLogger::HasWatch(const std::string& key) { return Watches().contains(key); }

void StopwatchLogger::StartWatch(const std::string& key) {
    if (!EnableLog()) return;
    Watches()[key].Restart();
}

void StopwatchLogger::LogWatch(const std::string& key, const std::string& message) {
    if (!EnableLog()) return;
    auto [it, made] = Watches().try_emplace(key);
    if (made) it->second.Restart();
    engine::Debug::Log(
        engine::Format("<color=red>StopwatchLogger</color>:{0} {1} {2}ms", key, message, it->second.ElapsedMilliseconds()));
}

void StopwatchLogger::StopWatch(const std::string& key) {
    if (!EnableLog()) return;
    const auto it = Watches().find(key);
    if (it != Watches().end()) it->second.Stop();
}

}  // namespace Utils
