#pragma once

#include <cctype>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Core {

// The base of everything a timeline clip can drive: the timeline glue calls the Timeline… entry
// points, which pass to the five hooks (empty here) unless the mode filter refuses:
// `timelineTriggerType` says whether the hooks serve the running app, the editor's preview or
// both. There is no editor preview, so only Editor components are refused. Main thread only.
class TimelineMonoBehaviour : public engine::Behaviour {
public:
    enum class TriggerType { Runtime = 0, Editor = 1, Both = 2 };

    TriggerType timelineTriggerType = TriggerType::Runtime;

    bool CanPlay() const { return timelineTriggerType != TriggerType::Editor; }

    void TimelineEvaluate(const std::string& eventName, const std::string& eventParam, float lerp) {
        if (CanPlay()) OnEvaluate(eventName, eventParam, lerp);
    }
    void TimelineStart(const std::string& eventName, const std::string& eventParam) {
        if (CanPlay()) OnStart(eventName, eventParam);
    }
    void TimelineEnd(const std::string& eventName, const std::string& eventParam) {
        if (CanPlay()) OnEnd(eventName, eventParam);
    }
    void TimelinePause() {
        if (CanPlay()) OnPause();
    }
    void TimelineResume() {
        if (CanPlay()) OnResume();
    }

    // A start parameter that holds "stop" in any case: the idle animations stop on it.
    static bool AsksToStop(const std::string& eventParam) {
        std::string lower = eventParam;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lower.find("stop") != std::string::npos;
    }

    virtual void OnEvaluate(const std::string& /*eventName*/, const std::string& /*eventParam*/, float /*lerp*/) {}
    virtual void OnStart(const std::string& /*eventName*/, const std::string& /*eventParam*/) {}
    virtual void OnEnd(const std::string& /*eventName*/, const std::string& /*eventParam*/) {}
    virtual void OnPause() {}
    virtual void OnResume() {}

private:
    ENGINE_FIELDS(timelineTriggerType)
};

ENGINE_ENUM_NAMES(TimelineMonoBehaviour::TriggerType, Runtime, Editor, Both)

}  // namespace TB::QL::Core
