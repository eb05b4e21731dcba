/*
 * Checks the token before and after the wait, so cancelling midway still fails only when the full
 * time has passed.
 */
#include "engine/core/CancellationToken.h"

namespace engine {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledError();
}

Task<void> DelayRealtime(float seconds, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    co_await WaitForSecondsRealtime(seconds);
    token.ThrowIfCancellationRequested();
}

}  // namespace engine
