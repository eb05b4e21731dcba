/*
 * Shared helpers for microphone backends: a limit on clip size and a hook into the frame loop.
 */
#include "sdk/microphone/Microphone.h"

#include "engine/core/Runtime.h"
#include "engine/diagnostics/Debug.h"

namespace sdk::microphone {

bool Microphone::CanRecord(int lengthSeconds, int frequency) {
    // Multiplied in long long to avoid overflow; at 48000 Hz the longest clip is 5592 s.
    if (lengthSeconds >= 1 && frequency >= 1 && static_cast<long long>(lengthSeconds) * frequency <= (1LL << 28)) return true;
    engine::Debug::LogError("Microphone: cannot record " + std::to_string(lengthSeconds) + " s at " + std::to_string(frequency) +
                            " Hz");
    return false;
}

void Microphone::AttachToFrame(std::weak_ptr<void>& attached, std::function<void()> work) {
    if (!attached.expired()) return;
    auto* runtime = engine::Runtime::Current();
    if (!runtime) return;
    // The work's closure owns the token, so it expires when the runtime drops the work.
    auto alive = std::make_shared<char>(0);
    attached = alive;
    runtime->AddPhaseWork(engine::FramePhase::Audio, [work = std::move(work), alive] { work(); });
}

}  // namespace sdk::microphone
