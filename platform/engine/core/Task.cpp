/*
 * Logs a task's failure at destruction, unless something has observed it.
 */
#include "engine/core/Task.h"

#include "engine/diagnostics/Debug.h"

namespace engine::detail {

TaskStateBase::~TaskStateBase() {
    if (_error && !_observed) CatchAndLog([this] { Debug::LogException(_error); });
}

}  // namespace engine::detail
