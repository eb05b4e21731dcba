#pragma once

#include <exception>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"

namespace TB::Common::RemoteContent {

enum class TBAsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };
std::string_view ToString(TBAsyncOperationStatus status);

// What every asynchronous operation of the remote-content manager returns: it watches one task
// and turns its outcome into plain state (status, result, failure, progress) with two callback
// slots. Its own Task never fails when the operation does, so a caller may await it and then
// read Status and Result; the outcome is taken only after one pass of the main loop, so
// callbacks attached right after the operation started are always in time. OnFailed runs before
// OnComplete; a callback attached after the outcome is never called. Copies share one
// operation. Main thread only; the watch resumes on the main thread.
template <class T>
class TBAsyncOperationHandle {
public:
    // Each callback receives the handle. `+=` appends (the manager appends its failure hook to
    // OnFailed), SetOnFailed / SetOnComplete replace the whole slot.
    using Callbacks = engine::Event<TBAsyncOperationHandle>;

    TBAsyncOperationHandle() : _state(std::make_shared<State>()) {}
    explicit TBAsyncOperationHandle(engine::Task<T> task) : TBAsyncOperationHandle() { HandleOperation(std::move(task)); }

    // For the remote-content layer: begins the watch and returns at once.
    void HandleOperation(engine::Task<T> task) { _state->_internalOperation = Run(_state, std::move(task)); }

    // The watch; empty until HandleOperation. It never carries the operation's failure: it
    // fails only when a callback failed.
    const engine::Task<void>& Task() const { return _state->_internalOperation; }
    // The default of T until the operation succeeded.
    const T& Result() const { return _state->_result; }
    TBAsyncOperationStatus Status() const { return _state->_status; }
    std::exception_ptr OperationException() const { return _state->_operationException; }
    bool IsDone() const { return _state->_status != TBAsyncOperationStatus::None; }

    // 0..1 while a download runs; written only by the remote-content layer, kept at the end.
    float Progress() const { return _state->_progress; }
    void SetProgress(float progress) { _state->_progress = progress; }

    Callbacks& OnFailed() const { return _state->_failedCallback; }
    void SetOnFailed(Callbacks callbacks) { _state->_failedCallback = std::move(callbacks); }
    Callbacks& OnComplete() const { return _state->_completeCallback; }
    void SetOnComplete(Callbacks callbacks) { _state->_completeCallback = std::move(callbacks); }

    // Two handles are one operation.
    friend bool operator==(const TBAsyncOperationHandle& a, const TBAsyncOperationHandle& b) { return a._state == b._state; }

private:
    struct State {
        Callbacks _failedCallback;
        Callbacks _completeCallback;
        engine::Task<void> _internalOperation;
        std::exception_ptr _operationException;
        T _result{};
        TBAsyncOperationStatus _status = TBAsyncOperationStatus::None;
        float _progress = 0.0f;
    };
    explicit TBAsyncOperationHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

    static engine::Task<void> Run(std::shared_ptr<State> state, engine::Task<T> task) {
        co_await engine::NextFrame();
        std::exception_ptr failure;
        try {
            T value = co_await task;
            state->_result = std::move(value);
            state->_status = TBAsyncOperationStatus::Succeeded;
        } catch (...) {
            failure = std::current_exception();
        }
        const TBAsyncOperationHandle handle(state);
        std::exception_ptr callbackFailure;
        if (failure) {
            state->_status = TBAsyncOperationStatus::Failed;
            state->_operationException = failure;
            try {
                Callbacks failed = state->_failedCallback;
                failed.Invoke(handle);
            } catch (...) {
                callbackFailure = std::current_exception();
            }
        }
        Callbacks complete = state->_completeCallback;
        complete.Invoke(handle);
        if (callbackFailure) std::rethrow_exception(callbackFailure);
    }

    std::shared_ptr<State> _state;
};

}  // namespace TB::Common::RemoteContent
