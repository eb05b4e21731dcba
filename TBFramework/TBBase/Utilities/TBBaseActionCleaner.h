#pragma once

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/Event.h"

namespace TB::Base {

// Drops the handlers of destroyed objects from a callback before it is raised.
class TBBaseActionCleaner {
public:
    static constexpr const char* LogTag = "<color=orange>TBBaseActionCleaner</color>";

    template <class... Args>
    static void CleanAction(engine::Event<Args...>& action) {
        if (action.empty()) return;
        const auto handlers = action.Handlers();
        for (auto i = handlers.size(); i-- > 0;) {
            // A plain callable names no object, so whether its owner is gone cannot be told.
            if (!handlers[i].HasTarget()) {
                TBLogger::LogWarning(LogTag, "Static function (callable of Class unknown) could not be unassigned!");
            }
        }
        action.RemoveDestroyedTargets();
    }
};

}  // namespace TB::Base
