/*
 * Holds the study center's visibility event in a function-local static, made on first use and
 * emptied of its listeners by the static-state reset.
 */
#include "app/shell/ShellLinks.h"

#include "engine/core/StaticState.h"

namespace TB::QL::Common {

engine::Event<bool>& ShellLinks::StudyCenterVisibilityChanged() {
    static engine::Event<bool> event;
    static const engine::StaticStateReset reset("TB::QL::Common::ShellLinks.StudyCenterVisibilityChanged",
                                                [] { event.Clear(); });
    return event;
}

}  // namespace TB::QL::Common
