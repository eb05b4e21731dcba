/*
 * Passes a background request to the lesson and turns its answer into a delayed finish, a logged
 * error or silence.
 */
#include "app/activities/ChangeBackgroundBehaviour.h"

#include <algorithm>
#include <cctype>

#include "app/activities/BehaviourLinks.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core {

void ChangeBackgroundBehaviour::DoTapBehaviour() {
    std::string name = BackgroundName;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Only the two keywords go out in lower case; another name keeps its letter case, so
    // \"TransitionIn\" becomes \"transitionin\" but a kind's name must be spelt exactly as given.
    const bool keyword = name == "transitionin" || name == "transitionout";
    switch (BehaviourLinks::ChangeBackground(type, keyword ? name : BackgroundName)) {
        case BehaviourLinks::BackgroundChange::NoLoader: return;
        case BehaviourLinks::BackgroundChange::UnknownName:
            engine::Debug::LogError("ChangeBackgroundBehaviour: no background is named \"" + BackgroundName + "\" on " +
                                    gameObject()->name());
            return;
        case BehaviourLinks::BackgroundChange::Started: break;
    }
    // The 0.5 s count from the request, not from the end of the transition.
    _finish = DelayInvoker::Invoke(this, 0.5f, [this] { DoMyInteractFinish(); });
}

}  // namespace TB::QL::Core
