#pragma once

#include <string>

#include "app/activities/FinishListener.h"
#include "engine/core/Ref.h"
#include "engine/timeline/PlayableDirector.h"

namespace TB::QL::Core {

// A chain node (and timeline target) that halts, starts or toggles a timeline: "StopTimeLine"
// sets the root speed to 0 (the timeline stays where it is, still playing), "StartTimeLine"
// plays a director without a graph and otherwise gives the speed back, "ToogleTimeLine" does the
// one or the other by the speed. A chain starts it with `timeLineActionType`, a timeline clip
// with its parameter. It passes control on when the director stops. A halted timeline gets
// back the speed it had when it was halted (1 for one that was never changed).
class TimeLineController : public FinishListener {
public:
    static constexpr const char* StopTimeLine = "StopTimeLine";
    static constexpr const char* StartTimeLine = "StartTimeLine";
    static constexpr const char* ToogleTimeLine = "ToogleTimeLine";

    engine::Ref<engine::timeline::PlayableDirector> playableDirector;
    std::string timeLineActionType;

    void DoInitialize() override;
    void StartInteract(FinishCallback callback) override;
    void OnStart(const std::string& eventName, const std::string& eventParam) override;
    void ApplyAction(const std::string& action);

protected:
    void OnDestroy() override;

private:
    void HandleDirectorStopped(engine::timeline::PlayableDirector* director);
    void Halt();
    void GiveSpeedBack();

    engine::Ref<engine::timeline::PlayableDirector> _subscribed;

    ENGINE_DERIVED_FIELDS(FinishListener, playableDirector, timeLineActionType)
};

}  // namespace TB::QL::Core
