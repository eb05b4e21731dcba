#pragma once

#include "engine/core/Behaviour.h"

// The second host of the delayed calls: those marked not to be cancelled run here, out of reach
// of DelayInvoker::CancelInvoke and CancelAllInvokes.
class DontCancelList : public engine::Behaviour {};
