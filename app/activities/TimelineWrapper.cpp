/*
 * Relays each hook to the target's Timeline entry point, so a call that came through the wrapper's
 * own entry passes two mode filters. The target is looked up per call, and without one the call is
 * dropped.
 */
#include "app/activities/TimelineWrapper.h"

namespace TB::QL::Core {

void TimelineWrapper::OnEvaluate(const std::string& eventName, const std::string& eventParam, float lerp) {
    if (target) target->TimelineEvaluate(eventName, eventParam, lerp);
}

void TimelineWrapper::OnStart(const std::string& eventName, const std::string& eventParam) {
    if (target) target->TimelineStart(eventName, eventParam);
}

void TimelineWrapper::OnEnd(const std::string& eventName, const std::string& eventParam) {
    if (target) target->TimelineEnd(eventName, eventParam);
}

void TimelineWrapper::OnPause() {
    if (target) target->TimelinePause();
}

void TimelineWrapper::OnResume() {
    if (target) target->TimelineResume();
}

}  // namespace TB::QL::Core
