#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Task.h"

namespace engine {

// The failure of work that was stopped through its cancellation token.
class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError() : std::runtime_error("The operation was cancelled.") {}
    explicit OperationCanceledError(const std::string& message) : std::runtime_error(message) {}
};

// A token lets running work see that its owner asked it to stop; the work ends itself at its next
// check. A default token is never cancelled. Copies share one source. Main thread only.
class CancellationToken {
public:
    struct State {
        bool cancelled = false;
        bool disposed = false;
    };
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<const State> state) : _state(std::move(state)) {}

    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    // Throws OperationCanceledError once cancellation has been requested.
    void ThrowIfCancellationRequested() const;

private:
    std::shared_ptr<const State> _state;
};

// Owns the cancelling of one piece of work. Cancel after Dispose is allowed and does nothing
// more, so an owner that disposes a source never trips one who cancels it late.
class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<CancellationToken::State>()) {}

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->cancelled; }
    bool IsDisposed() const { return _state->disposed; }
    void Cancel() {
        if (!_state->disposed) _state->cancelled = true;
    }
    void Dispose() { _state->disposed = true; }

    friend bool operator==(const CancellationTokenSource& a, const CancellationTokenSource& b) { return a._state == b._state; }

private:
    std::shared_ptr<CancellationToken::State> _state;
};

// Waits `seconds` of real time, then fails as cancelled when the token was cancelled meanwhile
// (or before); the frame loop keeps running.
Task<void> DelayRealtime(float seconds, CancellationToken token);

}  // namespace engine
