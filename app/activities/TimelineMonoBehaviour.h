#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace TB::QL::Core {

// The base of everything a timeline clip can drive: five hooks, empty here, that the timeline
// glue calls by clip event. `timelineTriggerType` says whether the hooks serve the running app,
// the editor's preview or both. Main thread only.
class TimelineMonoBehaviour : public engine::Behaviour {
public:
    enum class TriggerType { Runtime = 0, Editor = 1, Both = 2 };

    TriggerType timelineTriggerType = TriggerType::Runtime;

    virtual void OnEvaluate(const std::string& /*eventName*/, const std::string& /*eventParam*/, float /*lerp*/) {}
    virtual void OnStart(const std::string& /*eventName*/, const std::string& /*eventParam*/) {}
    virtual void OnEnd(const std::string& /*eventName*/, const std::string& /*eventParam*/) {}
    virtual void OnPause() {}
    virtual void OnResume() {}
};

}  // namespace TB::QL::Core
