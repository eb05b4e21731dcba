/*
 * Logs when the study-time warning and the rest overlay are queued, shown and hidden. Poll runs in
 * each LateUpdate phase, reads the current state of both managers and the popup queue, and lets
 * Track compare it with the flag kept from the previous poll, so only changes reach the log.
 */
#include "app/runner/LimitsAnnouncer.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "app/shell/Limits/FreezeTimeManager.h"
#include "app/shell/Limits/TimeLimitManager.h"
#include "app/shell/OverlayPopupManager.h"
#include "app/core/QLDateTime.h"
#include "engine/core/Runtime.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Text.h"

namespace TB::QL {
namespace {

std::string ClockText() {
    using namespace std::chrono;
    const auto now = QLDateTime::Now();
    // Subtracting the start of the day leaves the time of day, and the fraction is dropped:
    // 13:05:09.7 gives "13:05:09".
    const hh_mm_ss clock{floor<seconds>(now - floor<days>(now))};
    return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

// Says once when a flag turns on, and again when it turns off.
void Track(bool now, bool& was, const std::string& on, const std::string& off = {}) {
    if (now == was) return;
    // Updated even when there is no text for turning off, so the next turn-on is logged again.
    was = now;
    if (now) {
        engine::Debug::Log("quillora: " + on + " at " + ClockText());
    } else if (!off.empty()) {
        engine::Debug::Log("quillora: " + off + " at " + ClockText());
    }
}

}  // namespace

LimitsAnnouncer::LimitsAnnouncer() {
    if (auto* runtime = engine::Runtime::Current())
        _work = runtime->AddPhaseWork(engine::FramePhase::LateUpdate, [this] { Poll(); });
}

LimitsAnnouncer::~LimitsAnnouncer() {
    // The work captures this, so it must go before the object does. The runtime is looked up
    // afresh because it may be gone by now.
    if (auto* runtime = engine::Runtime::Current(); runtime && _work) runtime->RemovePhaseWork(_work);
}

void LimitsAnnouncer::Poll() {
    using Core::FreezeTimeManager;
    using Core::TimeLimitManager;
    auto& queue = Core::OverlayPopupManager::Instance();
    auto* limit = TimeLimitManager::Instance();
    auto* rest = FreezeTimeManager::Instance();
    // The message is built on every poll, whether or not it is logged, so the limit falls back to
    // 0 while there is no manager.
    Track(limit && queue.IsQueued(limit), _warningQueued,
          fmt::format("study-time warning queued ({} s counted, limit {} s)", TimeLimitManager::TimeCount(), limit ? limit->LimitTime() : 0.0f));
    std::string warning = "study-time warning shown";
    if (limit && limit->warningText) {
        std::string text = limit->warningText->text();
        // Line breaks become spaces to keep the warning on one log line.
        std::replace(text.begin(), text.end(), '\n', ' ');
        warning += ": " + text;
    }
    Track(TimeLimitManager::Shown(), _warningShown, warning, "study-time warning hidden");
    Track(rest && queue.IsQueued(rest), _restQueued, "rest overlay queued");
    Track(FreezeTimeManager::Shown(), _restShown, "rest overlay shown", "rest overlay hidden");
}

}  // namespace TB::QL
