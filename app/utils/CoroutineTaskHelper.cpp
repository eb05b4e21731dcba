/*
 * Turns a routine into a task: a wrapping routine runs on the component while the caller holds the
 * task that the wrapper completes.
 */
#include "app/utils/CoroutineTaskHelper.h"

namespace Utils {
namespace {

engine::Routine RunThenComplete(engine::Routine routine, engine::TaskCompletionSource<void> done) {
    co_await std::move(routine);
    // Reached only when the routine ran to its end.
    done.TrySetResult();
}

}  // namespace

engine::Task<void> CoroutineTaskHelper::StartCoroutineAsync(engine::Component* component, engine::Routine routine) {
    engine::TaskCompletionSource<void> done;
    if (!component) {
        done.TrySetException(std::make_exception_ptr(std::invalid_argument("StartCoroutineAsync: no component")));
        return done.GetTask();
    }
    component->StartCoroutine(RunThenComplete(std::move(routine), done));
    return done.GetTask();
}

}  // namespace Utils
